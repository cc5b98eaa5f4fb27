// The text form of the driver's actions.
#include "uiaction.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <ostream>

namespace {

using uidriver::Action;
using uidriver::ActionKind;

// One accepted line, the action fields it must give, and the line FormatAction writes back.
struct LineCase {
  const char* line;
  ActionKind kind;
  int id;
  int number;
  const char* text;
  const char* formatted;  // the line as FormatAction writes it back
};

// Lets gtest show each parameter by its input line in failure messages.
void PrintTo(const LineCase& c, std::ostream* os) { *os << '"' << c.line << '"'; }

class ParseActionTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(ParseActionTest, ReadsTheLineAndWritesItBack) {
  const LineCase& c = GetParam();
  Action action;
  std::string error;
  ASSERT_TRUE(uidriver::ParseAction(c.line, action, error)) << error;
  EXPECT_EQ(action.kind, c.kind);
  EXPECT_EQ(action.id, c.id);
  EXPECT_EQ(action.number, c.number);
  EXPECT_EQ(action.text, c.text);
  // The written form is normalised: the keyword in lower case, leading blanks and a trailing CR LF
  // dropped, and the blank before an empty text kept. A button number becomes its name, so msgbox
  // 1 becomes msgbox ok.
  EXPECT_EQ(uidriver::FormatAction(action), c.formatted);
}

// ok and cancel take IDOK and IDCANCEL as their id. check, index and msgbox put their value in
// number. For the others, the rest of the line after the id, blanks included, is the text.
INSTANTIATE_TEST_SUITE_P(
    Lines, ParseActionTest,
    ::testing::Values(LineCase{"text 1083 1200", ActionKind::SetText, 1083, 0, "1200", "text 1083 1200"},
                      LineCase{"text 1078 two  blanks kept", ActionKind::SetText, 1078, 0, "two  blanks kept",
                               "text 1078 two  blanks kept"},
                      LineCase{"text 1078", ActionKind::SetText, 1078, 0, "", "text 1078 "},
                      LineCase{"select 1077 Supply 1\r\n", ActionKind::SelectText, 1077, 0, "Supply 1",
                               "select 1077 Supply 1"},
                      LineCase{"index 1082 3", ActionKind::SelectIndex, 1082, 3, "", "index 1082 3"},
                      LineCase{"CHECK 1103 1", ActionKind::Check, 1103, 1, "", "check 1103 1"},
                      LineCase{"click 1029", ActionKind::Click, 1029, 0, "", "click 1029"},
                      LineCase{"ok", ActionKind::Ok, IDOK, 0, "", "ok"},
                      LineCase{"  cancel", ActionKind::Cancel, IDCANCEL, 0, "", "cancel"},
                      LineCase{"close", ActionKind::Close, 0, 0, "", "close"},
                      LineCase{"snapshot", ActionKind::Snapshot, 0, 0, "", "snapshot"},
                      LineCase{"screenshot C:\\shots\\a b.png", ActionKind::Screenshot, 0, 0, "C:\\shots\\a b.png",
                               "screenshot C:\\shots\\a b.png"},
                      LineCase{"expect Can't open product database", ActionKind::Expect, 0, 0,
                               "Can't open product database", "expect Can't open product database"},
                      LineCase{"file C:\\data\\Kerlo.zvd", ActionKind::FilePath, 0, 0, "C:\\data\\Kerlo.zvd",
                               "file C:\\data\\Kerlo.zvd"},
                      LineCase{"filecancel", ActionKind::FileCancel, 0, 0, "", "filecancel"},
                      LineCase{"msgbox yes", ActionKind::MessageBoxButton, 0, IDYES, "", "msgbox yes"},
                      LineCase{"msgbox 1", ActionKind::MessageBoxButton, 0, IDOK, "", "msgbox ok"}));

TEST(ParseActionErrorTest, RefusesBrokenLinesAndKeepsTheAction) {
  for (const char* line : {"", "press 1", "text", "text x12 a", "index 1082", "index 1082 three", "check 1103",
                           "click", "screenshot", "file", "expect", "msgbox", "msgbox maybe"}) {
    // The action starts as Click(77), and a refused line must leave it unchanged, so ParseAction
    // writes the action only on success.
    Action action = Action::Click(77);
    std::string error;
    EXPECT_FALSE(uidriver::ParseAction(line, action, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
    EXPECT_EQ(action.kind, ActionKind::Click) << line;
    EXPECT_EQ(action.id, 77) << line;
  }
}

}  // namespace
