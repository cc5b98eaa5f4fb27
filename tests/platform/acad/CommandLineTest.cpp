// The stand-in command line keeps what is printed, verbatim and unbounded.
#include <gtest/gtest.h>

#include "acad/AcDbHandle.h"
#include "acad/acstubHost.h"
#include "acad/acutPrint.h"

#include <string>

namespace {
// The whole transcript as one string.
std::string Transcript() { return acstubTranscriptText(); }

struct CommandLine : testing::Test {
  // Echo is turned off and the transcript cleared, so each test compares only what it printed
  // itself.
  void SetUp() override {
    acstubEchoTranscript(0);
    acstubClearTranscript();
  }
};
}  // namespace

TEST_F(CommandLine, FormatsWideArgumentsAndKeepsTheTranscript) {
  acutPrintf(L"module: %ls\n", L"Velmo640.dll");
  // The doubled percent sign prints one "%".
  acutPrintf(L"%d%%\n", 42);
  EXPECT_EQ(Transcript(), "module: Velmo640.dll\n42%\n");
}

TEST_F(CommandLine, LongTextsAreKeptWhole) {
  std::wstring longText(20000, L'x');
  // The return value is the number of characters printed, here all 20000. None are dropped from
  // the transcript.
  EXPECT_EQ(acutPrintf(L"%ls", longText.c_str()), 20000);
  EXPECT_EQ(Transcript().size(), 20000u);
}

TEST_F(CommandLine, TranscriptCopyIsCutToTheBufferAndTerminated) {
  acutPrintf(L"abcdef");
  char buf[4] = {'?', '?', '?', '?'};
  // The full length, 6, is returned even though the buffer holds 4 bytes. The copy is the first 3
  // characters plus a terminator.
  EXPECT_EQ(acstubTranscript(buf, sizeof buf), 6u);
  EXPECT_STREQ(buf, "abc");
}

TEST(AcDbHandleText, HexadecimalWithoutLeadingZeros) {
  // Zero prints as "0" and all bits set give 16 digits. Parsing each text back must give the same
  // value.
  struct { unsigned long long value; const wchar_t* text; } cases[] = {
      {0x0, L"0"}, {0x1F, L"1F"}, {0xABCDEF12345ull, L"ABCDEF12345"}, {~0ull, L"FFFFFFFFFFFFFFFF"}};
  for (auto& c : cases) {
    wchar_t buf[300];
    ASSERT_TRUE(AcDbHandle(c.value).getIntoAsciiBuffer(buf, 300));
    EXPECT_STREQ(buf, c.text);
    EXPECT_EQ(AcDbHandle(c.text).value(), c.value);
  }
}

TEST(AcDbHandleText, SmallBufferIsCutAndTerminated) {
  wchar_t buf[3];
  // A 3-character buffer gets two digits and a terminator, and the call reports false. A null
  // buffer also reports false.
  EXPECT_FALSE(AcDbHandle(0x12345).getIntoAsciiBuffer(buf, 3));
  EXPECT_STREQ(buf, L"12");
  EXPECT_FALSE(AcDbHandle(1).getIntoAsciiBuffer(nullptr, 3));
}
