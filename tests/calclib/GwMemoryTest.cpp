// Memory blocks of the calculation library over the Windows global heap.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include "gw_memory.h"

TEST(CalcGwMemory, BlockIsLockedMemoryOfTheGlobalHeap) {
  char* block = static_cast<char*>(gwGmalloc(64, 0));
  ASSERT_NE(block, nullptr);
  // GlobalHandle maps the pointer back to its HGLOBAL. A non-null handle shows that the pointer is
  // the locked address of a global-heap block.
  HGLOBAL handle = GlobalHandle(block);
  ASSERT_NE(handle, nullptr);
  // GlobalSize may round the block up, so it is only required to be at least 64.
  EXPECT_GE(GlobalSize(handle), 64u);
  memset(block, 0x5A, 64);  // writable over its whole size
  EXPECT_EQ(gwGfree(block), 0);
}

TEST(CalcGwMemory, ReallocKeepsContentsUpToTheSmallerSize) {
  struct Case {
    unsigned from, to;
  };
  // The cases grow a block, shrink it, keep its size, and grow it from 1 byte to 1 MiB.
  const Case cases[] = {{16, 4096}, {4096, 16}, {100, 100}, {1, 1 << 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    unsigned char* block = static_cast<unsigned char*>(gwGmalloc(c.from, 0));
    ASSERT_NE(block, nullptr);
    // The pattern wraps at 256 as an unsigned char, for example i = 40 gives 283, stored as 27.
    for (unsigned i = 0; i < c.from; ++i) block[i] = static_cast<unsigned char>(i * 7 + 3);
    unsigned char* resized = static_cast<unsigned char*>(gwGrealloc(block, c.to, 0));
    ASSERT_NE(resized, nullptr);
    // Only the smaller size is compared, for example 4096 -> 16 checks 16 bytes.
    const unsigned kept = c.from < c.to ? c.from : c.to;
    for (unsigned i = 0; i < kept; ++i) ASSERT_EQ(resized[i], static_cast<unsigned char>(i * 7 + 3)) << i;
    // Writing all c.to bytes checks that the resized block really spans its new size.
    memset(resized, 0, c.to);
    EXPECT_EQ(gwGfree(resized), 0);
  }
}

TEST(CalcGwMemory, ReallocOfNullIsAnAllocation) {
  void* block = gwGrealloc(nullptr, 32, 9001);
  ASSERT_NE(block, nullptr);
  EXPECT_NE(GlobalHandle(block), nullptr);
  EXPECT_EQ(gwGfree(block), 0);
}

TEST(CalcGwMemory, ZeroSizeStillGivesAFreeableBlock) {
  void* block = gwGmalloc(0, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(gwGfree(block), 0);
}

TEST(CalcGwMemory, FreeOfNullDoesNothing) { EXPECT_EQ(gwGfree(nullptr), 0); }

TEST(CalcGwMemory, ErrorSinkReturnsItsCode) {
  EXPECT_EQ(gwerror(-2, "gwGmalloc() out of memory (0)"), -2);
  EXPECT_EQ(gwerror(7, nullptr), 7);
}

TEST(CalcGwMemory, PointersThatAreNotBlocksAreLeftAlone) {
  char local[32] = "not a block";
  // A stack array is not a global-heap block. Realloc gives null, free gives 0, and the text is
  // unchanged.
  EXPECT_EQ(gwGrealloc(local, 64, 0), nullptr);
  EXPECT_EQ(gwGfree(local), 0);
  EXPECT_STREQ(local, "not a block");
}
