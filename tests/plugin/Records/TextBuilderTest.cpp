// The text builder: growth, formatting of any length, XML escaping, hex.
#include "TextBuilder.h"

#include <gtest/gtest.h>

// shrink_to_fit is only a request, so the ASSERT checks the starting capacity. Growth then leaves
// at least 1024 bytes beyond what is needed. A null text appends nothing.
TEST(AppendText, AppendsAndGrowsWithRoomToSpare) {
  std::string s(40, 'a');
  s.shrink_to_fit();
  ASSERT_LT(s.capacity(), 42u);
  AppendText(s, "cd");
  EXPECT_EQ(s, std::string(40, 'a') + "cd");
  EXPECT_GE(s.capacity(), 42u + 1024u);
  size_t capacity = s.capacity();
  AppendText(s, "ef");  // room enough: no new growth
  EXPECT_EQ(s.capacity(), capacity);
  AppendText(s, nullptr);
  EXPECT_EQ(s.size(), 44u);
}

TEST(AppendFormat, FormatsTextsLongerThanEveryEarlierBuffer) {
  // 600 characters need the 256-, 512- and 1024-byte tries.
  std::string long600(600, 'x');
  // The last character differs, so a result cut short at any buffer would be seen.
  long600[599] = 'y';
  std::string s = "<";
  AppendFormat(s, "%s>", long600.c_str());
  EXPECT_EQ(s, "<" + long600 + ">");

  std::string s2;
  AppendFormat(s2, "%d-%s-%.2f", 42, "a", 1.5);
  EXPECT_EQ(s2, "42-a-1.50");
}

TEST(AppendFormat, ExactBufferBoundariesFormatWhole) {
  // Each buffer size, and the sizes one below and one above it, where the text and its terminator
  // just fit or just fail to fit.
  for (size_t n : {255u, 256u, 257u, 511u, 512u, 1023u, 1024u, 5000u}) {
    std::string text(n, 'k');
    std::string s;
    AppendFormat(s, "%s", text.c_str());
    EXPECT_EQ(s.size(), n) << n;
  }
}

TEST(FormatXmlEscaped, ReplacesEachOfTheFiveCharacters) {
  // Text passed through %s keeps its "%" as it is. A null format gives an empty string.
  EXPECT_EQ(FormatXmlEscaped("%s", "a<b & 'c'"), "a&lt;b &amp; &apos;c&apos;");
  EXPECT_EQ(FormatXmlEscaped("%s", "\"x\" > y"), "&quot;x&quot; &gt; y");
  EXPECT_EQ(FormatXmlEscaped("<id>%s</id>", "A&B"), "&lt;id&gt;A&amp;B&lt;/id&gt;");
  EXPECT_EQ(FormatXmlEscaped("%s", "plain 100%"), "plain 100%");
  EXPECT_EQ(FormatXmlEscaped(nullptr), "");
}

TEST(FormatXmlEscaped, LongTextsAreEscapedWhole) {
  // Each "&" becomes the five characters "&amp;", so 700 of them give 3500.
  std::string text(700, '&');
  EXPECT_EQ(FormatXmlEscaped("%s", text.c_str()).size(), 700u * 5);
}

TEST(AppendHex, TwoUpperCaseDigitsPerByteHighHalfFirst) {
  const unsigned char bytes[] = {0x00, 0x1F, 0xAB};
  std::string s = "=";
  // Hex is appended after the existing text. A count of 0 appends nothing.
  AppendHex(s, bytes, 3);
  EXPECT_EQ(s, "=001FAB");
  const unsigned char all[] = {0x09, 0xF0, 0xFF, 0x7E};
  std::string t;
  AppendHex(t, all, 4);
  EXPECT_EQ(t, "09F0FF7E");
  AppendHex(t, all, 0);
  EXPECT_EQ(t, "09F0FF7E");
}

TEST(AppendFormat, AnEncodingErrorAppendsNothingAndEnds) {
  // A wide character the C locale cannot convert fails at every buffer size.
  std::string s = "kept";
  AppendFormat(s, "%ls", L"\x4E2D");
  // The failed call leaves the earlier text as it was, and the escaped form is empty.
  EXPECT_EQ(s, "kept");
  EXPECT_EQ(FormatXmlEscaped("%ls", L"\x4E2D"), "");
}
