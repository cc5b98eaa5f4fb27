// Model parameter texts: setting and reading single entries.
#include "SculVoParams.h"

#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <string>

namespace {
// The text is copied into a 1024-byte buffer, and size defaults to that buffer's length. The
// helper expects a return of 0 and gives back the resulting text.
std::string Set(const char* text, const char* name, const char* value, int size = 1024) {
  char params[1024] = "";
  snprintf(params, sizeof params, "%s", text);
  EXPECT_EQ(SetSculVoParam(params, size, name, value), 0);
  return params;
}
}  // namespace

TEST(SetSculVoParam, ReplacesAppendsAndKeepsOrder) {
  struct Case {
    const char* text;
    const char* name;
    const char* value;
    const char* expected;
  } cases[] = {
      {"L=1;W=2;", "W", "5", "L=1;W=5;"},
      {"L=1;W=2;", "H", "3", "L=1;W=2;H=3;"},
      {"", "H", "3", "H=3;"},
      {"L=1;W=2;", "w", "9", "L=1;W=2;w=9;"},  // letter case counts
      {"A;B=2;", "B", "4", "A=;B=4;"},          // an entry without "=" has an empty value
      {"L=1;;W=2;", "W", "7", "L=1;=;W=7;"},    // an empty entry is kept
      {"L=1;L=2;", "L", "3", "L=3;L=3;"},       // every entry of the name
      {"L=1", "L", "", "L=;"},
  };
  // Each entry is written back as name=value;, which is why "A" becomes "A=" and an empty entry
  // becomes "=".
  for (const Case& c : cases) EXPECT_EQ(Set(c.text, c.name, c.value), c.expected) << c.text << " " << c.name;
}

// 1025 is above the 1024 working size and -1 is negative; both return -1 with the text unchanged.
TEST(SetSculVoParam, TooLongASizeIsRefusedAndLeavesTheText) {
  char params[1100] = "L=1;";
  EXPECT_EQ(SetSculVoParam(params, 1025, "L", "2"), -1);
  EXPECT_STREQ(params, "L=1;");
  EXPECT_EQ(SetSculVoParam(params, -1, "L", "2"), -1);
  EXPECT_STREQ(params, "L=1;");
}

// The result is cut to size - 1 characters and terminated: "L=1234;W=5678;" becomes the 9
// characters "L=1234;W=".
TEST(SetSculVoParam, ResultIsCutToTheGivenSize) {
  char params[16] = "L=1234;";
  EXPECT_EQ(SetSculVoParam(params, 10, "W", "5678"), 0);
  EXPECT_STREQ(params, "L=1234;W=");  // 9 characters and the terminator
  char small[8] = "";
  EXPECT_EQ(SetSculVoParam(small, sizeof small, "NAME", "VALUE"), 0);
  EXPECT_STREQ(small, "NAME=VA");
}

// Eight entries of 123 characters make 984. Appending NEW= and 100 ones would need 1089
// characters, so the result stops at 1023 with the old text intact.
TEST(SetSculVoParam, LongTextsStayWithinTheWorkingSize) {
  std::string entry = "X=" + std::string(120, '9') + ";";
  std::string text;
  for (int i = 0; i < 8; ++i) text += entry;  // 984 characters
  char params[1024] = "";
  snprintf(params, sizeof params, "%s", text.c_str());
  EXPECT_EQ(SetSculVoParam(params, sizeof params, "NEW", std::string(100, '1').c_str()), 0);
  EXPECT_EQ(strlen(params), 1023u);
  EXPECT_EQ(std::string(params).substr(0, 984), text);
}

// A missing name or null text gives -1. Names are case-sensitive, an entry without "=" reads as 0,
// and the first of duplicate entries wins.
TEST(GetSculVoParam, ReadsTheFirstEntryOfTheName) {
  EXPECT_DOUBLE_EQ(GetSculVoParam("CL=12.5;D=100;", "CL"), 12.5);
  EXPECT_DOUBLE_EQ(GetSculVoParam("CL=12.5;D=100;", "D"), 100.0);
  EXPECT_DOUBLE_EQ(GetSculVoParam("CL=12.5;D=100;", "X"), -1.0);
  EXPECT_DOUBLE_EQ(GetSculVoParam("D=1;D=2;", "D"), 1.0);
  EXPECT_DOUBLE_EQ(GetSculVoParam("d=1;", "D"), -1.0);
  EXPECT_DOUBLE_EQ(GetSculVoParam("D;", "D"), 0.0);
  EXPECT_DOUBLE_EQ(GetSculVoParam(nullptr, "D"), -1.0);
}

// "P=", 1010 ones and ";" take 1013 characters, so D=5 ends inside the first 1024; after 1030 'a's
// it lies beyond them.
TEST(GetSculVoParam, LooksOnlyAtTheFirst1024Characters) {
  std::string text = std::string(1030, 'a') + ";D=5;";
  EXPECT_DOUBLE_EQ(GetSculVoParam(text.c_str(), "D"), -1.0);
  std::string inside = "P=" + std::string(1010, '1') + ";D=5;";
  EXPECT_DOUBLE_EQ(GetSculVoParam(inside.c_str(), "D"), 5.0);
}

// Each entry is split at its first "=" only, so "B=x=y" keeps "x=y" as its value.
TEST(SplitSculVoParams, EntriesInOrderWithoutATrailingEmptyOne) {
  auto entries = SplitSculVoParams("L=1;A;;B=x=y;");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], std::make_pair(std::string("L"), std::string("1")));
  EXPECT_EQ(entries[1], std::make_pair(std::string("A"), std::string()));
  EXPECT_EQ(entries[2], std::make_pair(std::string(), std::string()));
  EXPECT_EQ(entries[3], std::make_pair(std::string("B"), std::string("x=y")));
  EXPECT_TRUE(SplitSculVoParams("").empty());
}
