// AcadPrintf: bounded formatting, the text printed as it is, ANSI conversion.
#include "AcadPrintf.h"

#include <acad/acutPrint.h>

#include <gtest/gtest.h>

#include <string>

namespace {

class AcadPrintfTest : public testing::Test {
protected:
  void SetUp() override {
    acstubEchoTranscript(0);
    acstubClearTranscript();
  }
  void TearDown() override { acstubEchoTranscript(1); }

  static std::string Transcript() {
    size_t size = acstubTranscript(nullptr, 0);
    std::string text(size + 1, '\0');
    acstubTranscript(&text[0], text.size());
    text.resize(size);
    return text;
  }
};

TEST_F(AcadPrintfTest, PercentInTheTextIsPrintedUnchanged) {
  const char* texts[] = {"100% done", "%s %d %n %ls %%", "50%"};
  for (const char* text : texts) {
    acstubClearTranscript();
    AcadPrintf("%s", text);
    EXPECT_EQ(text, Transcript());
  }
  acstubClearTranscript();
  AcadPrintf("100%% done");
  EXPECT_EQ("100% done", Transcript());
}

TEST_F(AcadPrintfTest, FormatsAndAddsNothing) {
  AcadPrintf("\n%s: %s %s\n", "Kerlo", "KerloEdit", "x");
  AcadPrintf("module: %s\n", "Velmo640");
  AcadPrintf("%d %.2f", 12, 2.5);
  EXPECT_EQ("\nKerlo: KerloEdit x\nmodule: Velmo640\n12 2.50", Transcript());
}

TEST_F(AcadPrintfTest, ReturnsWhatTheCommandLineReturns) {
  EXPECT_EQ(4, AcadPrintf("abc\n"));
  EXPECT_EQ(0, AcadPrintf("%s", ""));
  EXPECT_EQ(-1, AcadPrintf(nullptr));
  EXPECT_EQ("abc\n", Transcript());
}

TEST_F(AcadPrintfTest, LongTextIsCutAt8191CharactersAndTheProcessLives) {
  std::string text(10000, 'x');
  EXPECT_EQ(8191, AcadPrintf("%s", text.c_str()));
  EXPECT_EQ(std::string(8191, 'x'), Transcript());
  acstubClearTranscript();
  AcadPrintf("%s%s\n", text.c_str(), "tail");
  EXPECT_EQ(std::string(8191, 'x'), Transcript());
  acstubClearTranscript();
  AcadPrintf("after\n");
  EXPECT_EQ("after\n", Transcript());
}

TEST_F(AcadPrintfTest, AnsiTextIsConverted) {
  AcadPrintf("Gr\xf6\xdf" "e %s\n", "\x80");
  EXPECT_EQ("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac\n", Transcript());
}

}  // namespace
