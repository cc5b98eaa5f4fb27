// Text functions for the fixed-width, blank-padded fields of the database.
#include <gtest/gtest.h>

#include <string.h>
#include <string>

#include "gw_text.h"

// gwtrimlen looks at no more than n characters, stops early at a NUL, then drops trailing blanks.
// For example, "ab  cd" with n 4 sees "ab  " and gives 2, and "ab\0cd" with n 5 stops at the NUL
// and gives 2. Any n of 0 or below gives 0.
TEST(CalcGwText, TrimLength) {
  struct Case {
    const char* text;
    int n;
    int length;
  };
  // Inner blanks stay: "a b " with n 4 drops only the last blank, which leaves 3.
  const Case cases[] = {
      {"ab  ", 10, 2},     {"abcdefgh", 6, 6}, {"   ", 3, 0},   {"abc", 0, 0},
      {"abc", -5, 0},      {"", 10, 0},        {"a b ", 4, 3},  {"ab  cd", 4, 2},
      {"ab\0cd", 5, 2},    {"x", 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" n=" << c.n);
    EXPECT_EQ(gwtrimlen(c.text, c.n), c.length);
  }
}

TEST(CalcGwText, TrimLengthWide) {
  EXPECT_EQ(gwtrimlenw(L"ab  ", 10), 2);
  EXPECT_EQ(gwtrimlenw(L"abcdefgh", 6), 6);
  EXPECT_EQ(gwtrimlenw(L"   ", 3), 0);
  EXPECT_EQ(gwtrimlenw(L"abc", 0), 0);
}

TEST(CalcGwText, TrimLengthOfTextsBeyond32767Characters) {
  // The count is full-width: a long text must not wrap into a negative length.
  std::string text(40000, 'x');
  text += "   ";
  EXPECT_EQ(gwtrimlen(text.c_str(), static_cast<int>(text.size())), 40000);
  // gwrtrim works on a writable copy. strlen then shows that the terminator landed exactly at
  // 40000.
  std::string copy = text;
  gwrtrim(&copy[0]);
  EXPECT_EQ(strlen(copy.c_str()), 40000u);
}

TEST(CalcGwText, RightTrimInPlace) {
  // gwrtrim writes its terminator in place, so it needs a writable array, never a string literal.
  char text[] = "AB-12   ";
  gwrtrim(text);
  EXPECT_STREQ(text, "AB-12");
  char blanks[] = "    ";
  gwrtrim(blanks);
  EXPECT_STREQ(blanks, "");
  wchar_t wide[] = L"Lux 1  ";
  gwrtrimw(wide);
  EXPECT_STREQ(wide, L"Lux 1");
}

TEST(CalcGwText, CopyTrimLooksAtTheFirstNCharactersOnly) {
  struct Case {
    const char* text;
    int n;
    const char* out;
  };
  // Only the first n characters count: "12    x" with n 6 sees "12    ", so the x is ignored and
  // the result is "12". "abcdefgh" is cut to "abcdef".
  const Case cases[] = {
      {"12    x", 6, "12"}, {"abcdefgh", 6, "abcdef"}, {"      ", 6, ""}, {"ab", 6, "ab"}, {"abc", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    char out[16];
    // The '#' fill shows exactly which bytes gwstrncpytrim wrote.
    memset(out, '#', sizeof out);
    EXPECT_EQ(gwstrncpytrim(out, c.text, c.n), out);
    EXPECT_STREQ(out, c.out);
    for (int i = static_cast<int>(strlen(c.out)); i <= c.n; ++i) EXPECT_EQ(out[i], 0) << i;  // n + 1 cleared
    EXPECT_EQ(out[c.n + 1], '#');  // and no further
  }
}

TEST(CalcGwText, SubstringFields) {
  struct Case {
    const char* text;
    int field;
    int outSize;
    const char* out;
    int rest;  // offset of the result in text, -1 for NULL
  };
  // t holds four fields, "a", "b", "" and "d". u ends with a separator. v has a two-character
  // middle field.
  const char* t = "a;b;;d";
  const char* u = "a;b;";
  const char* v = "a;bb;c";
  // rest is the offset just past the field's separator, for example t field 1 gives "b" and offset
  // 4. For a last field it points at the terminator (t field 3 gives 6), and past the last field
  // it is NULL. outSize 1 fits only the terminator, and v field 1 with size 2 keeps "b". A
  // trailing separator, as in u field 2, opens no further field.
  const Case cases[] = {
      {t, 0, 10, "a", 2},   {t, 1, 10, "b", 4},  {t, 2, 10, "", 5},   {t, 3, 10, "d", 6},
      {t, 4, 10, "", -1},   {t, 0, 1, "", 2},    {u, 2, 10, "", -1},  {u, 1, 10, "b", 4},
      {v, 1, 10, "bb", 5},  {v, 1, 2, "b", 5},   {v, 2, 10, "c", 6},  {v, 3, 10, "", -1},
      {v, -1, 10, "", -1},  {"", 0, 10, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << "\" field " << c.field << " size " << c.outSize);
    char out[16];
    memset(out, '#', sizeof out);
    const char* rest = gwgetsubstring(out, c.text, ';', c.field, c.outSize);
    EXPECT_STREQ(out, c.out);
    if (c.rest < 0)
      EXPECT_EQ(rest, nullptr);
    else
      EXPECT_EQ(rest, c.text + c.rest);
  }
}

TEST(CalcGwText, SubstringWalksAllFields) {
  const char* text = "600;300;;x";
  const char* expected[] = {"600", "300", "", "x"};
  char out[8];
  const char* p = text;
  int n = 0;
  // Each pass reads field 0 and continues from the returned rest. After "x", rest points at the
  // terminator, which ends the walk after four fields.
  while (p && *p) {
    p = gwgetsubstring(out, p, ';', 0, sizeof out);
    ASSERT_LT(n, 4);
    EXPECT_STREQ(out, expected[n++]);
  }
  EXPECT_EQ(n, 4);
}

TEST(CalcGwText, SubstringRefusesMissingTextAndBuffers) {
  char out[4] = "zz";
  // A null text gives NULL and also empties out.
  EXPECT_EQ(gwgetsubstring(out, nullptr, ';', 0, 4), nullptr);
  EXPECT_STREQ(out, "");
  char untouched[2] = {'q', 0};
  // With outSize 0, out is neither cut nor terminated.
  EXPECT_EQ(gwgetsubstring(untouched, "a;b", ';', 0, 0), nullptr);
  EXPECT_EQ(untouched[0], 'q');  // a buffer of no size is not written
}

TEST(CalcGwText, PlainDecimalNumbers) {
  struct Case {
    const char* text;
    int number;
  };
  // Only digits with at most one point count, with blanks allowed around them but not inside. ".5"
  // and "5." pass. A lone ".", signs, exponents, letters, and empty or all-blank text give 0.
  const Case cases[] = {
      {"", 0},      {"   ", 0},   {"1.2.3", 0}, {"1. 5", 0}, {".5", 1},     {" 12.5 ", 1}, {"12", 1},
      {"1 2", 0},   {"-12", 0},   {"+1", 0},    {"1e3", 0},  {".", 0},      {"5.", 1},     {"007", 1},
      {"12a", 0},   {" 3   ", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
    EXPECT_EQ(gwisnumber(c.text), c.number);
  }
}

TEST(CalcGwText, UpperCase) {
  struct Case {
    unsigned char in, out;
  };
  // Above 0x7F only 0xE4, 0xF6 and 0xE5 are raised, each by 0x20. 0xFC, 0xE9 and 0xC4 come back as
  // given, and so do '{' and '`', which sit just outside the ASCII letter ranges.
  const Case cases[] = {
      {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'0', '0'}, {'{', '{'}, {'`', '`'},
      {0xE4, 0xC4}, {0xF6, 0xD6}, {0xE5, 0xC5}, {0xFC, 0xFC}, {0xE9, 0xE9}, {0xC4, 0xC4},
  };
  for (const Case& c : cases) EXPECT_EQ(gwtoupper(c.in), c.out) << int(c.in);
}
