// Parsing of keyed XData entries KEY=value.
#include "XDataEntry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ParseCase {
  const char* text;
  int result;  // value length or -1
  const char* key;
  const char* value;
};

class ParseEntry : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseEntry, GivesKeyAndValue) {
  const ParseCase& c = GetParam();
  // Both buffers start as "unchanged". On -1 their contents are not checked.
  char key[64] = "unchanged", value[256] = "unchanged";
  EXPECT_EQ(ParseXDataEntry(c.text, key, sizeof key, value, sizeof value), c.result) << c.text;
  if (c.result >= 0) {
    EXPECT_STREQ(key, c.key) << c.text;
    EXPECT_STREQ(value, c.value) << c.text;
  }
}

// A 39-character key is the longest that parses. K39 is upper case because keys come back
// upper-cased.
const std::string k39(39, 'k');
const std::string k40(40, 'k');
const std::string e39 = k39 + "=v";
const std::string e40 = k40 + "=v";
const std::string K39(39, 'K');

// Leading blanks go, the key is upper-cased, and the value is everything after the first "=", kept
// exactly.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseEntry,
    testing::Values(ParseCase{"  lighttexth=2A4", 3, "LIGHTTEXTH", "2A4"},
                    ParseCase{"KEY =x", 1, "KEY", "x"},
                    ParseCase{" KEY=x", 1, "KEY", "x"},
                    // Only one trailing blank goes: the key keeps the other.
                    ParseCase{"KEY  =x", 1, "KEY ", "x"},
                    ParseCase{"=x", -1, "", ""},
                    ParseCase{"K=", 0, "K", ""},
                    ParseCase{"no separator", -1, "", ""},
                    ParseCase{"a=b=c", 3, "A", "b=c"},
                    // Bytes 0x80 and up count as blanks.
                    ParseCase{"\xE4Key\xA0=1", 1, "KEY", "1"},
                    ParseCase{"\t\r\nTab=1", 1, "TAB", "1"},
                    ParseCase{"Lines=3", 1, "LINES", "3"}));

TEST(ParseEntry, KeyOf39CharactersParsesAnd40DoesNot) {
  char key[64], value[16];
  EXPECT_EQ(ParseXDataEntry(e39.c_str(), key, sizeof key, value, sizeof value), 1);
  EXPECT_EQ(std::string(key), K39);
  EXPECT_EQ(ParseXDataEntry(e40.c_str(), key, sizeof key, value, sizeof value), -1);
}

TEST(ParseEntry, ValueIsCutToTheBuffer) {
  char key[8], value[4];
  // A 4-byte buffer holds three characters and the terminator, so "abcdef" becomes "abc" and the
  // result is 3, the length stored.
  EXPECT_EQ(ParseXDataEntry("k=abcdef", key, sizeof key, value, sizeof value), 3);
  EXPECT_STREQ(value, "abc");
}

TEST(ParseEntry, MissingArgumentsAndAKeyTooLongForItsBuffer) {
  char key[4], value[4];
  EXPECT_EQ(ParseXDataEntry(nullptr, key, 4, value, 4), -1);
  EXPECT_EQ(ParseXDataEntry("k=v", nullptr, 4, value, 4), -1);
  EXPECT_EQ(ParseXDataEntry("k=v", key, 4, nullptr, 4), -1);
  EXPECT_EQ(ParseXDataEntry("k=v", key, 0, value, 4), -1);
  EXPECT_EQ(ParseXDataEntry("k=v", key, 4, value, 0), -1);
  // The 4-byte key buffer holds at most three characters, so the four-character "long" is refused.
  EXPECT_EQ(ParseXDataEntry("long=v", key, 4, value, 4), -1);
}

TEST(TrimXDataKey, OneTrailingBlankThenAllLeadingOnes) {
  char a[] = "  ab  ";
  // "  ab  " loses one trailing blank, then both leading ones, giving "ab ". A lone blank becomes
  // empty.
  EXPECT_STREQ(TrimXDataKey(a), "ab ");
  char b[] = " ";
  EXPECT_STREQ(TrimXDataKey(b), "");
  char c[] = "x";
  EXPECT_STREQ(TrimXDataKey(c), "x");
}

}  // namespace
