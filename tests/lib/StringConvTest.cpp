// Conversions between narrow texts, wide texts and COM strings; handle text.
#include "StringConv.h"
#include "TempBstr.h"

#include <acad/AcDbHandle.h>

#include <gtest/gtest.h>

#include <string.h>
#include <string>

namespace {

// "Größe €" in code page 1252 and in UTF-8, and as wide text.
const char kAnsiText[] = "Gr\xf6\xdf" "e \x80";
const char kUtf8Text[] = "Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac";
const wchar_t kWideText[] = L"Gr\u00f6\u00dfe \u20ac";

class StringConv : public testing::Test {
protected:
  // The expected narrow bytes in these tests are code page 1252 encodings, so each test needs that
  // ANSI code page; a fatal failure in SetUp keeps the test body from running.
  void SetUp() override { ASSERT_EQ(1252u, GetACP()); }
};

// The length counts the input bytes plus one, not the characters: the code page text has 7 bytes
// and gives 8, the UTF-8 text has 11 bytes and gives 12, though both convert to the same 7 wide
// characters.
TEST_F(StringConv, BstrLengthIsByteCountPlusOne) {
  struct Case {
    const char* text;
    UINT codePage;
    UINT length;
    const wchar_t* wide;
  };
  const Case cases[] = {
      {"", CP_ACP, 1, L""},
      {"abc", CP_ACP, 4, L"abc"},
      {kAnsiText, CP_ACP, 8, kWideText},
      {kUtf8Text, CP_UTF8, 12, kWideText},
  };
  for (const Case& c : cases) {
    // The caller owns the returned string and frees it with SysFreeString below.
    BSTR bstr = StringToBstr(c.text, c.codePage);
    ASSERT_NE(nullptr, bstr) << c.text;
    EXPECT_EQ(c.length, SysStringLen(bstr)) << c.text;
    EXPECT_STREQ(c.wide, bstr);
    // The converted text and its terminator lie inside; the rest is zero.
    for (UINT i = (UINT)wcslen(c.wide); i < c.length; ++i) EXPECT_EQ(L'\0', bstr[i]) << i;
    SysFreeString(bstr);
  }
  // A null text gives a null string instead of an empty one.
  EXPECT_EQ(nullptr, StringToBstr(nullptr, CP_ACP));
}

// With one argument the text is converted through the ANSI code page, and the length, 8, matches
// StringToBstr's byte count plus one for the same 7 bytes; a null text leaves Get null.
TEST_F(StringConv, TempBstrHoldsTheAnsiConversion) {
  TempBstr text(kAnsiText);
  EXPECT_STREQ(kWideText, text.Get());
  EXPECT_EQ(8u, SysStringLen(text.Get()));
  TempBstr none(nullptr);
  EXPECT_EQ(nullptr, none.Get());
}

TEST_F(StringConv, WideToStringWritesAtMostSizeMinusOneBytes) {
  struct Case {
    const wchar_t* text;
    int size;
    UINT codePage;
    const char* result;
  };
  // Whole characters are written, plus a terminator, into at most size - 1 bytes. Two ä take 4
  // bytes and the terminator 5, so sizes 6 and 7 both stop there, since a third ä needs 7 bytes in
  // all. The emoji takes 4 bytes: "a" with it and the terminator is 6 bytes, which fits size 7 but
  // not size 6.
  const Case cases[] = {
      {L"abc", 10, CP_ACP, "abc"},
      {L"abcdefgh", 10, CP_ACP, "abcdefgh"},
      {L"abcdefghijkl", 10, CP_ACP, "abcdefgh"},
      {L"", 2, CP_ACP, ""},
      {L"abc", 2, CP_ACP, ""},
      {kWideText, 20, CP_ACP, kAnsiText},
      {kWideText, 20, CP_UTF8, kUtf8Text},
      // A cut never splits a character.
      {L"\u00e4\u00e4\u00e4\u00e4", 6, CP_UTF8, "\xc3\xa4\xc3\xa4"},
      {L"\u00e4\u00e4\u00e4\u00e4", 7, CP_UTF8, "\xc3\xa4\xc3\xa4"},
      {L"a\U0001F600b", 6, CP_UTF8, "a"},
      {L"a\U0001F600b", 7, CP_UTF8, "a\xf0\x9f\x98\x80"},
  };
  for (const Case& c : cases) {
    char buffer[32];
    memset(buffer, '#', sizeof(buffer));
    EXPECT_EQ(buffer, WideToString(c.text, buffer, c.size, c.codePage));
    EXPECT_STREQ(c.result, buffer) << c.size;
    // Every byte from size - 1 onward must still hold the filler, so nothing is written past the
    // bound, not even the terminator.
    for (int i = c.size - 1; i < (int)sizeof(buffer); ++i) EXPECT_EQ('#', buffer[i]) << c.size << " " << i;
  }
}

// WideToAnsi writes one byte fewer than WideToString: with 10 it gives 7 characters and a
// terminator in 8 bytes, leaving bytes 8 and 9 untouched.
TEST_F(StringConv, WideToAnsiWithTenBytesWritesAtMostEight) {
  char buffer[16];
  memset(buffer, '#', sizeof(buffer));
  EXPECT_EQ(buffer, WideToAnsi(L"abcdefghijklmnop", buffer, 10));
  EXPECT_STREQ("abcdefg", buffer);
  EXPECT_EQ('#', buffer[8]);
  EXPECT_EQ('#', buffer[9]);
  memset(buffer, '#', sizeof(buffer));
  // The 7 code page bytes and their terminator fill exactly the 8 bytes this size allows.
  WideToAnsi(kWideText, buffer, 10);
  EXPECT_STREQ("Gr\xf6\xdf" "e \x80", buffer);
}

// Each refusal returns null and leaves the buffer as it was. Size 1 leaves no room beyond the
// terminator, and WideToAnsi with 2 fails the same way, in line with its two unused bytes.
TEST_F(StringConv, MissingTextOrBufferGivesNull) {
  char buffer[8] = "keep";
  EXPECT_EQ(nullptr, WideToString(nullptr, buffer, 8, CP_ACP));
  EXPECT_EQ(nullptr, WideToString(L"x", nullptr, 8, CP_ACP));
  EXPECT_EQ(nullptr, WideToString(L"x", buffer, 1, CP_ACP));
  EXPECT_EQ(nullptr, WideToString(L"x", buffer, 0, CP_ACP));
  EXPECT_EQ(nullptr, WideToAnsi(L"x", buffer, 2));
  EXPECT_STREQ("keep", buffer);
}

TEST_F(StringConv, AnsiCodePageRoundTrip) {
  std::string all;
  for (int c = 0x20; c <= 0xFF; ++c)
    if (c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) all += (char)c;
  BSTR wide = StringToBstr(all.c_str(), CP_ACP);
  ASSERT_NE(nullptr, wide);
  char back[512];
  EXPECT_STREQ(all.c_str(), WideToAnsi(wide, back, sizeof(back)));
  // No skipped byte lies below 0x80, so byte 0x80 sits at index 0x80 - 0x20 = 96 and must have
  // become the euro sign.
  EXPECT_EQ(L'\u20ac', wide[0x80 - 0x20]);
  SysFreeString(wide);
}

TEST_F(StringConv, Utf8RoundTripAndIntoAnsi) {
  BSTR wide = StringToBstr(kUtf8Text, CP_UTF8);
  ASSERT_NE(nullptr, wide);
  char utf8[64], ansi[64];
  EXPECT_STREQ(kUtf8Text, WideToString(wide, utf8, sizeof(utf8), CP_UTF8));
  // The same wide text goes out both ways: back to UTF-8, and into the ANSI code page bytes.
  EXPECT_STREQ(kAnsiText, WideToString(wide, ansi, sizeof(ansi), CP_ACP));
  SysFreeString(wide);
}

// Handles become upper-case hexadecimal without leading zeros, and 0 gives "0".
TEST_F(StringConv, HandleAsHexadecimalText) {
  struct Case {
    unsigned long long value;
    int size;
    const char* text;
  };
  // With size 6, "2A4" and its terminator take the 4 bytes WideToAnsi allows; size 5 leaves room
  // for 2 digits, size 4 for 1, and size 1 for none.
  const Case cases[] = {
      {0x2A4, 32, "2A4"},
      {0, 32, "0"},
      {0xFFFFFFFFFFFFFFFFull, 32, "FFFFFFFFFFFFFFFF"},
      {0x2A4, 6, "2A4"},
      // WideToAnsi leaves two bytes unused: a text that does not fit is cut.
      {0x2A4, 5, "2A"},
      {0x2A4, 4, "2"},
      {0x2A4, 1, ""},
  };
  for (const Case& c : cases) {
    // The buffer starts as "old", so even at size 1 the expected empty text shows that the old
    // content does not survive.
    char buffer[32] = "old";
    HandleToString(AcDbHandle(c.value), buffer, c.size);
    EXPECT_STREQ(c.text, buffer) << c.size;
  }
}

}  // namespace
