// What the tests rely on from the Wine environment that scripts/test.sh sets up.
#include <gtest/gtest.h>

#include <windows.h>

TEST(WineEnvironment, AnsiCodePageIsWindows1252) {
  // Conversions between ANSI and wide text in tests assume this code page.
  EXPECT_EQ(GetACP(), 1252u);
}

TEST(WineEnvironment, ProcessIs64Bit) {
  EXPECT_EQ(sizeof(void*), 8u);
  BOOL wow64 = TRUE;
  ASSERT_TRUE(IsWow64Process(GetCurrentProcess(), &wow64));
  EXPECT_FALSE(wow64);
}
