// AcadPrintf: bounded formatting, the text printed as it is, ANSI conversion.
#include "AcadPrintf.h"

#include "Transcript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class AcadPrintfTest : public testing::Test {
protected:
  Transcript transcript;
};

TEST_F(AcadPrintfTest, PercentInTheTextIsPrintedUnchanged) {
  // Each text is passed as an argument to "%s", so the percent signs inside it are plain text, not
  // conversions.
  const char* texts[] = {"100% done", "%s %d %n %ls %%", "50%"};
  for (const char* text : texts) {
    transcript.clear();
    AcadPrintf("%s", text);
    EXPECT_EQ(text, transcript.text());
  }
  transcript.clear();
  // In the format itself, "%%" prints one percent sign.
  AcadPrintf("100%% done");
  EXPECT_EQ("100% done", transcript.text());
}

TEST_F(AcadPrintfTest, FormatsAndAddsNothing) {
  AcadPrintf("\n%s: %s %s\n", "Kerlo", "KerloEdit", "x");
  AcadPrintf("module: %s\n", "Velmo640");
  AcadPrintf("%d %.2f", 12, 2.5);
  // The three calls print back to back, with nothing added between them.
  EXPECT_EQ("\nKerlo: KerloEdit x\nmodule: Velmo640\n12 2.50", transcript.text());
}

TEST_F(AcadPrintfTest, ReturnsWhatTheCommandLineReturns) {
  // The count includes the newline, and a null format returns -1 and prints nothing, as the
  // transcript shows.
  EXPECT_EQ(4, AcadPrintf("abc\n"));
  EXPECT_EQ(0, AcadPrintf("%s", ""));
  EXPECT_EQ(-1, AcadPrintf(nullptr));
  EXPECT_EQ("abc\n", transcript.text());
}

TEST_F(AcadPrintfTest, LongTextIsCutAt8191CharactersAndTheProcessLives) {
  std::string text(10000, 'x');
  EXPECT_EQ(8191, AcadPrintf("%s", text.c_str()));
  EXPECT_EQ(std::string(8191, 'x'), transcript.text());
  transcript.clear();
  // The cut falls inside the first argument, so "tail" and the newline never appear.
  AcadPrintf("%s%s\n", text.c_str(), "tail");
  EXPECT_EQ(std::string(8191, 'x'), transcript.text());
  transcript.clear();
  AcadPrintf("after\n");
  EXPECT_EQ("after\n", transcript.text());
}

TEST_F(AcadPrintfTest, AnsiTextIsConverted) {
  // The bytes of both the format and the argument are converted, and the expected text is their
  // UTF-8 form.
  AcadPrintf("Gr\xf6\xdf" "e %s\n", "\x80");
  EXPECT_EQ("Gr\xc3\xb6\xc3\x9f" "e \xe2\x82\xac\n", transcript.text());
}

}  // namespace
