// The stand-in allocator and its failure switch.
#include <gtest/gtest.h>

#include "acad/acadMemory.h"

#include <string.h>

// Counting from the switch, only the third call fails. The fourth succeeds again, so the switch
// takes effect once.
TEST(AcadAllocator, FailureSwitchFailsExactlyTheNthCall) {
  acstubFailAllocation(3);
  void* a = acad_malloc(8);
  void* b = acad_malloc(8);
  void* c = acad_malloc(8);
  void* d = acad_malloc(8);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(b, nullptr);
  EXPECT_EQ(c, nullptr);
  EXPECT_NE(d, nullptr);
  acad_free(a);
  acad_free(b);
  acad_free(d);
}

// The next allocation is made to fail, so realloc returns null and p keeps its block and contents.
// The second realloc is not switched to fail and moves "abc" into the larger block.
TEST(AcadAllocator, FailedReallocKeepsTheOldBlock) {
  char* p = static_cast<char*>(acad_malloc(4));
  ASSERT_NE(p, nullptr);
  memcpy(p, "abc", 4);
  acstubFailAllocation(1);
  EXPECT_EQ(acad_realloc(p, 1 << 20), nullptr);
  EXPECT_STREQ(p, "abc");
  char* q = static_cast<char*>(acad_realloc(p, 1 << 20));
  ASSERT_NE(q, nullptr);
  EXPECT_STREQ(q, "abc");
  acad_free(q);
}

// Zero-byte requests still give non-null pointers that differ from each other, and each is freed
// on its own.
TEST(AcadAllocator, ZeroSizeGivesADistinctBlock) {
  acstubFailAllocation(0);
  void* a = acad_malloc(0);
  void* b = acad_malloc(0);
  EXPECT_NE(a, nullptr);
  EXPECT_NE(a, b);
  acad_free(a);
  acad_free(b);
}
