// The library's memory when Windows cannot lock a block: the caller's block
// stays valid and keeps its contents. This program puts a lock that fails on
// demand into the import slot of GlobalLock, which the heap calls through.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include "gw_memory.h"

namespace {
int locksLeft = -1;  // locks that still succeed; -1 = no limit

LPVOID WINAPI LockOnDemand(HGLOBAL block) {
  if (locksLeft == 0) return nullptr;
  if (locksLeft > 0) --locksLeft;
  static auto real = reinterpret_cast<LPVOID(WINAPI*)(HGLOBAL)>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GlobalLock")));
  return real(block);
}

class CalcGwHeapLock : public testing::Test {
 protected:
  void TearDown() override { locksLeft = -1; }
};
}  // namespace

extern "C" {
LPVOID(WINAPI* __imp_GlobalLock)(HGLOBAL) = LockOnDemand;
}

TEST_F(CalcGwHeapLock, FailedLockOnResizeKeepsTheOldBlock) {
  const unsigned sizes[] = {16, 4096, 1 << 20};
  for (unsigned size : sizes) {
    SCOPED_TRACE(size);
    unsigned char* block = static_cast<unsigned char*>(gwGmalloc(64, 0));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 64; ++i) block[i] = static_cast<unsigned char>(i * 5 + 1);
    locksLeft = 0;
    EXPECT_EQ(gwGrealloc(block, size, 0), nullptr);
    locksLeft = -1;
    ASSERT_NE(GlobalHandle(block), nullptr) << "the caller's block was released";
    for (int i = 0; i < 64; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(i * 5 + 1)) << i;
    memset(block, 0x33, 64);  // still the caller's to write
    unsigned char* resized = static_cast<unsigned char*>(gwGrealloc(block, size, 0));
    ASSERT_NE(resized, nullptr);
    EXPECT_EQ(resized[0], 0x33);
    EXPECT_EQ(resized[15], 0x33);
    EXPECT_EQ(gwGfree(resized), 0);
  }
}

TEST_F(CalcGwHeapLock, FailedLockOnAllocationGivesNothing) {
  locksLeft = 0;
  EXPECT_EQ(gwGmalloc(32, 0), nullptr);
  EXPECT_EQ(gwGrealloc(nullptr, 32, 0), nullptr);
}
