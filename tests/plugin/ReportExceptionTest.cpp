// Exception reports: texts on the command line, anything else in a message box.
#include "ReportException.h"

#include "MessageBoxAnswers.h"
#include "Transcript.h"

#include <ticpp.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Report calls ReportException inside a catch-all, so the exception is still in flight when it
// runs. The Transcript is created before the throw, so it captures whatever gets printed, and that
// text is returned.
template <typename Throw>
std::string Report(const char* operation, Throw thrower) {
  Transcript transcript;
  try {
    thrower();
  } catch (...) {
    ReportException(operation);
  }
  return transcript.text();
}

// This caption starts each printed report and titles each message box.
const std::string kTitle = "Kerlo Tarnvik plugin";

TEST(ReportException, CharacterPointerText) {
  EXPECT_EQ(Report("AddText", [] { throw "x"; }), "\n" + kTitle + ": AddText x\n");
}

TEST(ReportException, EmptyCharacterPointerText) {
  // An empty text still prints the operation followed by a space.
  EXPECT_EQ(Report("AddText", [] { throw ""; }), "\n" + kTitle + ": AddText \n");
}

TEST(ReportException, StandardString) {
  EXPECT_EQ(Report("KerloEdit", [] { throw std::string("Can't open object"); }),
            "\n" + kTitle + ": KerloEdit Can't open object\n");
}

TEST(ReportException, XmlLibraryExceptionGivesItsText) {
  EXPECT_EQ(Report("ReadXData", [] { throw ticpp::Exception("Element 'hood' has no attribute 'id'"); }),
            "\n" + kTitle + ": ReadXData Element 'hood' has no attribute 'id'\n");
}

TEST(ReportException, PercentSignsAndLongTextsArePrintedAsTheyAre) {
  EXPECT_EQ(Report("InsertBlockFromZVD", [] { throw "100% done %s %n"; }),
            "\n" + kTitle + ": InsertBlockFromZVD 100% done %s %n\n");
  // A text far over the command line's buffer is cut, and the process lives.
  std::string huge(10000, 'h');
  // The prefix check covers 1 + title length + 2 characters: the newline, the title, then ": ".
  // The whole printed text is expected to be 8191 characters.
  std::string printed = Report("KerloAddInfo", [&] { throw huge; });
  EXPECT_EQ(printed.compare(0, 1 + kTitle.size() + 2, "\n" + kTitle + ": "), 0);
  EXPECT_EQ(printed.size(), 8191u);
}

TEST(ReportException, OtherTypesShowAMessageBoxAndPrintNothing) {
  // Kind 0 throws an int and kind 1 a std::runtime_error. Neither is a text, so each must show one
  // box and print nothing.
  for (int kind = 0; kind < 2; ++kind) {
    // This is created inside the loop, so Boxes() lists only the current kind's box.
    MessageBoxAnswers answers(1);
    std::string printed = Report("KerloAddModule", [kind] {
      if (kind == 0) throw 42;
      throw std::runtime_error("not a text");
    });
    EXPECT_EQ(printed, "");
    std::vector<ShownBox> boxes = answers.Boxes();
    ASSERT_EQ(boxes.size(), 1u) << kind;
    EXPECT_EQ(boxes[0].text, "KerloAddModule");
    EXPECT_EQ(boxes[0].caption, kTitle);
    EXPECT_EQ(answers.Unused(), 0u);
  }
}

TEST(ReportException, OutsideACatchBlockItDoesNothing) {
  Transcript transcript;
  // With no exception being handled, nothing is printed.
  ReportException("AddMText");
  EXPECT_EQ(transcript.text(), "");
}

}  // namespace
