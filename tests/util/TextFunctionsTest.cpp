// Trimming, clamping, splitting and number parsing of the dialogs' texts.
#include "TextFunctions.h"

#include <gtest/gtest.h>

#include <math.h>
#include <stdio.h>
#include <string.h>

namespace {

// The returned pointer is the buffer itself; every trailing blank, CR and LF is overwritten with
// zeros.
TEST(TrimRight, ClearsBlanksLineEndsAndZerosFromTheEnd) {
  char buffer[10] = {'a', 'b', ' ', '\r', '\n', 0, 0, 0, 0, 0};
  EXPECT_EQ(TrimRight(buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "ab");
  EXPECT_EQ(buffer[2], 0);
  EXPECT_EQ(buffer[3], 0);
  EXPECT_EQ(buffer[4], 0);
}

// Trimming walks back from the end and stops at the first other byte, so leading and inner blanks
// stay. An all-blank buffer becomes all zeros.
TEST(TrimRight, StopsAtTheFirstOtherByteAndKeepsInnerBlanks) {
  char buffer[6] = {' ', 'a', ' ', 'b', ' ', ' '};
  TrimRight(buffer, sizeof buffer);
  EXPECT_EQ(memcmp(buffer, " a b\0\0", 6), 0);
  char blanks[3] = {' ', ' ', ' '};
  TrimRight(blanks, sizeof blanks);
  EXPECT_EQ(memcmp(blanks, "\0\0\0", 3), 0);
}

// size is the number of field bytes the call may use; rewritten is the expected return, and result
// is the expected field text afterwards.
struct ClampCase {
  const char* text;
  size_t size;
  double minimum, maximum;
  bool rewritten;
  const char* result;
};

// Lets a failing parameter print as its text, size and limits instead of raw bytes.
void PrintTo(const ClampCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" in " << c.size << " bytes within " << c.minimum << ".." << c.maximum;
}

class ClampNumberTextCases : public testing::TestWithParam<ClampCase> {};

TEST_P(ClampNumberTextCases, KeepsTheNumberWithinItsLimits) {
  const ClampCase& c = GetParam();
  char field[16];
  // Every table size is below 16, and snprintf only writes up to the terminator, so field[c.size]
  // still holds 'X' unless the call wrote past its field.
  memset(field, 'X', sizeof field);
  snprintf(field, sizeof field, "%s", c.text);
  EXPECT_EQ(ClampNumberText(field, c.size, c.minimum, c.maximum), c.rewritten);
  EXPECT_STREQ(field, c.result);
  EXPECT_EQ(field[c.size], 'X') << "wrote past the field";
}

// Text that is not a plain number becomes 0 when 0 lies inside the limits, otherwise the nearer
// limit. A limit is written only when its digits and terminator fit the size: 123456789 needs 10
// bytes of 8, and 100 needs 4 of 3, so those texts stay. The limit -5.4 is written as "-5".
// "1e999" overflows to infinity and clamps to the maximum.
INSTANTIATE_TEST_SUITE_P(
    Table, ClampNumberTextCases,
    testing::Values(ClampCase{"5", 8, 10, 20, true, "10"},
                    ClampCase{"15", 8, 10, 20, false, "15"},
                    ClampCase{"25", 8, 10, 20, true, "20"},
                    ClampCase{"10", 8, 10, 20, false, "10"},        // limits are inside
                    ClampCase{"abc", 8, 10, 20, true, "10"},        // reads as 0
                    ClampCase{"1e300", 8, 0, 999999, true, "999999"},
                    ClampCase{"-7", 8, -5.4, 20, true, "-5"},
                    // The limit does not fit an 8-byte field: text stays.
                    ClampCase{"1e300", 8, 0, 123456789, false, "1e300"},
                    ClampCase{"5", 3, 100, 200, false, "5"},
                    // What is no plain number never stays as typed.
                    ClampCase{"", 8, 0, 999999, true, "0"},
                    ClampCase{"NaN", 8, 0, 999999, true, "0"},
                    ClampCase{"inf", 8, 0, 999999, true, "0"},
                    ClampCase{"-inf", 8, 0, 999999, true, "0"},
                    ClampCase{"12abc", 8, 0, 999999, true, "0"},
                    ClampCase{"1.2.3", 8, 0, 999999, true, "0"},
                    ClampCase{"", 8, -999999, 9999999, true, "0"},
                    ClampCase{"abc", 8, -20, -10, true, "-10"},
                    ClampCase{"-1e300", 8, 0, 999999, true, "0"},
                    ClampCase{"1e999", 8, 0, 999999, true, "999999"},    // too large for a double
                    ClampCase{"-1e999", 8, -999999, 0, true, "-999999"},
                    ClampCase{"12345678901234", 15, 0, 999999, true, "999999"},
                    ClampCase{" 12.5 ", 8, 0, 999999, false, " 12.5 "},
                    ClampCase{"1e3", 8, 0, 999999, false, "1e3"}));

struct PlainNumberCase {
  const char* text;
  bool number;
  double value;
};

// A failed read sets value to 0, which replaces the -1 set before each call.
TEST(ReadPlainNumber, AcceptsOnlyOneWholeDecimalNumber) {
  const PlainNumberCase cases[] = {
      {"12", true, 12},      {"-5", true, -5},      {"+.5", true, 0.5},  {"12.", true, 12},
      {" 7 ", true, 7},      {"2e3", true, 2000},   {"1E-2", true, 0.01}, {"", false, 0},
      {" ", false, 0},       {"-", false, 0},       {".", false, 0},     {"abc", false, 0},
      {"12abc", false, 0},   {"1 2", false, 0},     {"NaN", false, 0},   {"inf", false, 0},
      {"0x10", false, 0},    {"1e", false, 0},      {"1e+", false, 0},   {"--1", false, 0},
  };
  for (const PlainNumberCase& c : cases) {
    double value = -1;
    EXPECT_EQ(ReadPlainNumber(c.text, &value), c.number) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(value, c.value) << '"' << c.text << '"';
  }
  double value = 0;
  // An exponent too large for a double still counts as a number and yields positive infinity.
  EXPECT_TRUE(ReadPlainNumber("1e400", &value));
  EXPECT_TRUE(isinf(value) && value > 0);
  EXPECT_FALSE(ReadPlainNumber(nullptr, &value));
}

// A null field gives false.
TEST(ClampNumberText, MissingTextIsNotRewritten) {
  EXPECT_FALSE(ClampNumberText(nullptr, 8, 0, 1));
}

struct SplitCase {
  std::string text, separator;
  std::vector<std::string> pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) {
  *os << '"' << c.text << "\" at \"" << c.separator << '"';
}

class SplitStringCases : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringCases, GivesThePiecesInOrder) {
  EXPECT_EQ(SplitString(GetParam().text, GetParam().separator), GetParam().pieces);
}

// A trailing separator or an empty text yields an empty piece. An empty separator returns the
// whole text as one piece.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitStringCases,
    testing::Values(SplitCase{"a,b,c", ",", {"a", "b", "c"}},
                    SplitCase{"a,b,", ",", {"a", "b", ""}},
                    SplitCase{"abc", ",", {"abc"}},
                    SplitCase{"a::b", "::", {"a", "b"}},
                    SplitCase{"a,b", "", {"a,b"}},
                    SplitCase{"", ",", {""}},
                    SplitCase{",,", ",", {"", "", ""}}));

TEST(ParseDoubles, EmptyPieceBetweenTwoBlanksReadsAsZero) {
  double values[5] = {};
  // The two blanks between 2 and 3 enclose an empty piece, which is stored as 0, so four values
  // are counted.
  EXPECT_EQ(ParseDoubles("1 2  3", values, 5), 4);
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(values[2], 0);
  EXPECT_EQ(values[3], 3);
}

TEST(ParseDoubles, StopsAtCapacity) {
  double values[3] = {-1, -1, -1};
  // Parsing stops after the given capacity of 2 and leaves values[2] at -1.
  EXPECT_EQ(ParseDoubles("1.5 2.5 3.5", values, 2), 2);
  EXPECT_EQ(values[0], 1.5);
  EXPECT_EQ(values[1], 2.5);
  EXPECT_EQ(values[2], -1);
}

// The codes are -1 for null text, -2 for a null array, and -3 for a capacity of zero or less.
TEST(ParseDoubles, BadArgumentsHaveTheirCodes) {
  double values[1];
  EXPECT_EQ(ParseDoubles(nullptr, values, 1), -1);
  EXPECT_EQ(ParseDoubles("1", nullptr, 1), -2);
  EXPECT_EQ(ParseDoubles("1", values, 0), -3);
  EXPECT_EQ(ParseDoubles("1", values, -4), -3);
}

}  // namespace
