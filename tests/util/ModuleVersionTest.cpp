// The product version as dotted text; this program carries version 1.0.3.0
// (support/ModuleVersionTest.rc).
#include "ModuleVersion.h"

#include <gtest/gtest.h>

#include <string.h>

namespace {

TEST(GetModuleVersion, LeavesOutZeroParts) {
  char buffer[32];
  memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(GetModuleVersion(GetModuleHandleA(nullptr), buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "1.3");
}

TEST(GetModuleVersion, TextThatDoesNotFitGivesNone) {
  char buffer[8];
  memset(buffer, 'X', sizeof buffer);
  EXPECT_EQ(GetModuleVersion(GetModuleHandleA(nullptr), buffer, 3), nullptr);
  EXPECT_EQ(buffer[3], 'X');
  EXPECT_NE(GetModuleVersion(GetModuleHandleA(nullptr), buffer, 4), nullptr);
  EXPECT_STREQ(buffer, "1.3");
}

TEST(GetModuleVersion, MissingBufferOrUnloadedPluginGivesNone) {
  char buffer[16];
  EXPECT_EQ(GetModuleVersion(GetModuleHandleA(nullptr), nullptr, 16), nullptr);
  EXPECT_EQ(GetModuleVersion(GetModuleHandleA(nullptr), buffer, 0), nullptr);
  // The plug-in module is not loaded in this program.
  EXPECT_EQ(GetModuleVersion(nullptr, buffer, sizeof buffer), nullptr);
}

}  // namespace
