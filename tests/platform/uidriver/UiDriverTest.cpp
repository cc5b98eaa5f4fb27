// The dialog driver on real modal windows: a dialog made from a template in
// memory, message boxes and the common file dialog.
#include "uidriver.h"
#include "uiscreenshot.h"

#include "PngReader.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <commdlg.h>
#include <windows.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

namespace {

using uidriver::Action;
using uidriver::Driver;
using uidriver::WindowKind;

// Control ids of the test dialog, distinct from IDOK and IDCANCEL, which the dialog also uses for
// its two closing buttons.
enum {
  kEdit = 101,
  kCombo = 102,
  kList = 103,
  kCheck = 104,
  kRadioA = 105,
  kRadioB = 106,
  kAsk = 107,        // opens a message box from its click
  kDisabled = 108,
  kReadOnly = 109,
  kSlowAsk = 110,    // keeps messages flowing a while, then asks in a box of no owner
};

// A dialog template in memory: DLGTEMPLATE followed by its items.
class TemplateBuilder {
 public:
  // Writes a DLGTEMPLATE as a sequence of WORDs: style, extended style, item count, position and
  // size, then menu, class and title, and, because of DS_SETFONT, the point size and face name.
  TemplateBuilder(const char* title, short cx, short cy) {
    Align(4);
    Dword(DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT);
    Dword(0);
    // Index of the item count word, which Add raises once per item.
    countAt_ = words_.size();
    Word(0);  // item count, filled in by Add
    Word(0), Word(0), Word(cx), Word(cy);
    Word(0), Word(0);  // no menu, default class
    Text(title);
    Word(8);
    Text("MS Shell Dlg");
  }
  void Add(const char* cls, const char* text, int id, DWORD style, short x, short y, short cx, short cy) {
    Align(2);  // items start on a DWORD: words are 2 bytes
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    Word(x), Word(y), Word(cx), Word(cy);
    // The item id field is one WORD.
    Word(static_cast<WORD>(id));
    // The class is given by name, and the item's text follows it.
    Text(cls);
    Text(text);
    Word(0);  // no creation data
    ++words_[countAt_];
  }
  // The pointer is valid only until the next Add, since the vector may move its storage.
  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  // Pads with zero words until the count is a multiple of the argument.
  void Align(size_t words) {
    while (words_.size() % words) words_.push_back(0);
  }
  void Word(WORD w) { words_.push_back(w); }
  void Dword(DWORD d) {
    words_.push_back(LOWORD(d));
    words_.push_back(HIWORD(d));
  }
  // Each byte becomes one UTF-16 unit of the same value, followed by a terminating zero, so a byte
  // above 127 gives the Latin-1 character of that value.
  void Text(const char* text) {
    for (const char* p = text; *p; ++p) words_.push_back(static_cast<WORD>(static_cast<unsigned char>(*p)));
    words_.push_back(0);
  }
  std::vector<WORD> words_;
  size_t countAt_ = 0;
};

// One WM_COMMAND as the dialog procedure received it.
struct Command {
  int id;
  int code;
  HWND from;
  int fromId;  // the sender's id when the command arrived
};

// Shared between the test and TestProc through DWLP_USER.
struct DialogState {
  std::vector<Command> commands;
  int askResult = 0;
};

// WM_INITDIALOG stores the DialogState pointer passed to DialogBoxIndirectParamA and fills the
// combo and list. Messages that arrive before it find no state and are ignored.
INT_PTR CALLBACK TestProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    HWND combo = GetDlgItem(window, kCombo);
    for (const char* item : {"Small", "Medium", "Large"}) SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    HWND list = GetDlgItem(window, kList);
    for (const char* item : {"Alpha", "Beta"}) SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    EnableWindow(GetDlgItem(window, kDisabled), FALSE);
    // TRUE lets the system give the first control the focus.
    return TRUE;
  }
  DialogState* state = reinterpret_cast<DialogState*>(GetWindowLongPtrA(window, DWLP_USER));
  if (message != WM_COMMAND || !state) return FALSE;
  const int id = LOWORD(wParam);
  HWND from = reinterpret_cast<HWND>(lParam);
  // The sender's id is read now, as that window may be gone by the time the test looks.
  state->commands.push_back({id, HIWORD(wParam), from, from ? GetDlgCtrlID(from) : 0});
  // A box owned by the dialog runs its own modal loop inside this click, so the driver must answer
  // it before the click returns.
  if (id == kAsk) state->askResult = MessageBoxA(window, "Really?", "Question", MB_YESNO);
  if (id == kSlowAsk) {
    // As a download does: messages (and the driver's ticks) go on while the
    // click is handled, and the box that follows leaves the dialog enabled.
    for (DWORD start = GetTickCount(); GetTickCount() - start < 300;) {
      MSG msg;
      while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
      Sleep(10);
    }
    state->askResult = MessageBoxA(nullptr, "Failed", "Later", MB_YESNO);
  }
  // Only commands that carry a sender window end the dialog, so an ok or cancel action has to send
  // the button's window, as the check on OK confirms.
  if ((id == IDOK || id == IDCANCEL) && lParam) EndDialog(window, id);
  return TRUE;
}

class UiDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Registers the common control classes before any dialog is created.
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    dialog.Add("EDIT", "", kEdit, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 7, 7, 80, 14);
    dialog.Add("COMBOBOX", "", kCombo, CBS_DROPDOWNLIST | WS_VSCROLL, 7, 26, 80, 60);
    dialog.Add("LISTBOX", "", kList, LBS_NOTIFY | WS_BORDER, 7, 44, 80, 30);
    dialog.Add("BUTTON", "Check", kCheck, BS_AUTOCHECKBOX, 100, 7, 60, 10);
    // WS_GROUP on A starts the radio group and WS_GROUP on Ask ends it, so the auto radio buttons
    // clear only each other.
    dialog.Add("BUTTON", "A", kRadioA, BS_AUTORADIOBUTTON | WS_GROUP, 100, 20, 40, 10);
    dialog.Add("BUTTON", "B", kRadioB, BS_AUTORADIOBUTTON, 100, 32, 40, 10);
    dialog.Add("BUTTON", "Ask", kAsk, BS_PUSHBUTTON | WS_GROUP, 100, 46, 40, 14);
    dialog.Add("BUTTON", "Off", kDisabled, BS_PUSHBUTTON, 145, 46, 40, 14);
    dialog.Add("BUTTON", "Slow", kSlowAsk, BS_PUSHBUTTON, 145, 64, 40, 14);
    dialog.Add("EDIT", "fixed", kReadOnly, WS_BORDER | ES_READONLY, 100, 64, 60, 14);
    dialog.Add("BUTTON", "OK", IDOK, BS_DEFPUSHBUTTON, 7, 90, 50, 14);
    dialog.Add("BUTTON", "Cancel", IDCANCEL, BS_PUSHBUTTON, 130, 90, 50, 14);
  }
  // The driver is started on this thread before the modal loop begins and stopped after it
  // returns. The result is the id given to EndDialog.
  INT_PTR Run(Driver& driver) {
    EXPECT_TRUE(driver.Start());
    INT_PTR result = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), dialog.Get(), nullptr, TestProc,
                                             reinterpret_cast<LPARAM>(&state));
    driver.Stop();
    return result;
  }
  int Count(int id, int code) {
    int n = 0;
    for (const Command& c : state.commands)
      if (c.id == id && c.code == code) ++n;
    return n;
  }
  const Command* Find(int id) {
    for (const Command& c : state.commands)
      if (c.id == id) return &c;
    return nullptr;
  }
  static std::string Errors(const Driver& driver) {
    std::string all;
    for (const std::string& e : driver.Errors()) all += e + "\n";
    return all;
  }

  // The dialog is 190 by 110 dialog units, and SetUp adds the items.
  TemplateBuilder dialog{"Driver test", 190, 110};
  DialogState state;
};

TEST_F(UiDriverTest, ControlActionsSendWhatAUsersActionSends) {
  Driver driver;
  // Radio B is checked before A, so A's click must clear B, as a user's click would.
  for (const char* line : {"text 101 1200", "select 102 Large", "index 103 1", "check 104 1", "check 106 1",
                           "check 105 1", "snapshot", "ok"})
    ASSERT_TRUE(driver.AddLine(line)) << line;
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_TRUE(driver.Errors().empty()) << Errors(driver);
  // Every queued action was used.
  EXPECT_EQ(driver.Pending(), 0u);

  // At least once (hiding the dialog at its end takes the real focus away too).
  EXPECT_GE(Count(kEdit, EN_KILLFOCUS), 1);
  // Exactly one notification each, so an action must not send it twice.
  EXPECT_EQ(Count(kCombo, CBN_SELCHANGE), 1);
  EXPECT_EQ(Count(kList, LBN_SELCHANGE), 1);
  EXPECT_EQ(Count(kCheck, BN_CLICKED), 1);
  EXPECT_EQ(Count(kRadioA, BN_CLICKED), 1);
  // Each notification carries the control's window, and OK carries the button's.
  for (const Command& c : state.commands) {
    if (c.code == EN_KILLFOCUS || c.code == CBN_SELCHANGE || c.code == BN_CLICKED) {
      EXPECT_EQ(c.fromId, c.id) << c.id;
    }
  }
  ASSERT_NE(Find(IDOK), nullptr);
  EXPECT_EQ(Find(IDOK)->fromId, IDOK);

  // The snapshot shows the state after the actions.
  std::vector<uidriver::WindowRecord> snaps;
  for (const auto& r : driver.Records())
    if (r.why == "snapshot") snaps.push_back(r);
  ASSERT_EQ(snaps.size(), 1u);
  const uidriver::WindowRecord& s = snaps[0];
  EXPECT_EQ(s.kind, WindowKind::Dialog);
  EXPECT_EQ(s.title, "Driver test");
  EXPECT_EQ(s.Find(kEdit)->text, "1200");
  // Selections count from zero: Large is item 2 and Beta is item 1.
  EXPECT_EQ(s.Find(kCombo)->selected, 2);
  EXPECT_EQ(s.Find(kCombo)->items, (std::vector<std::string>{"Small", "Medium", "Large"}));
  EXPECT_EQ(s.Find(kList)->selected, 1);
  EXPECT_EQ(s.Find(kCheck)->check, BST_CHECKED);
  EXPECT_EQ(s.Find(kRadioA)->check, BST_CHECKED);
  EXPECT_EQ(s.Find(kRadioB)->check, BST_UNCHECKED);  // cleared as a click clears it
  EXPECT_FALSE(s.Find(kDisabled)->enabled);
  EXPECT_TRUE(s.Find(kReadOnly)->readOnly);
  // The first record is taken when the dialog is shown, and the last one for the ok action.
  EXPECT_EQ(driver.Records().front().why, "shown");
  EXPECT_EQ(driver.Records().back().why, "ok");

  // Each control line holds two blanks, the id, two blanks, the class and the quoted text, then
  // state words such as checked, disabled or read-only.
  const std::string text = uidriver::FormatRecord(s);
  EXPECT_EQ(text.rfind("dialog \"Driver test\" (snapshot)\n", 0), 0u) << text;
  EXPECT_NE(text.find("  101  Edit \"1200\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  102  ComboBox \"Large\" items 3 selected 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  104  Button \"Check\" checked\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  108  Button \"Off\" disabled\n"), std::string::npos) << text;
  EXPECT_NE(text.find("  109  Edit \"fixed\" read-only\n"), std::string::npos) << text;
}

TEST_F(UiDriverTest, RefusesWhatAUserCouldNotDo) {
  Driver driver;
  // Seven refused actions: a click on a disabled button, text into a read-only edit, an unknown
  // item, an index past the two list items, check on an edit, an unknown id and a wrong title.
  // Cancel then ends the dialog.
  for (const char* line : {"click 108", "text 109 new", "select 102 Huge", "index 103 5", "check 101 1", "click 999",
                           "expect Other title", "cancel"})
    ASSERT_TRUE(driver.AddLine(line)) << line;
  EXPECT_EQ(Run(driver), IDCANCEL);
  // Refusals do not stop the run: each adds one error and the next action follows.
  ASSERT_EQ(driver.Errors().size(), 7u) << Errors(driver);
  EXPECT_NE(driver.Errors()[0].find("refused"), std::string::npos);
  EXPECT_NE(driver.Errors()[1].find("read-only"), std::string::npos);
  EXPECT_EQ(Count(kDisabled, BN_CLICKED), 0);
  EXPECT_EQ(Count(kReadOnly, EN_KILLFOCUS), 0);
  EXPECT_EQ(Count(kCombo, CBN_SELCHANGE), 0);
  EXPECT_EQ(Count(kList, LBN_SELCHANGE), 0);
  // The shown record is taken before any action, so it still holds the original text.
  EXPECT_EQ(driver.Records().front().Find(kReadOnly)->text, "fixed");
}

TEST_F(UiDriverTest, NestedMessageBoxIsAnsweredInsideTheClick) {
  Driver driver;
  // expect is checked against the box that the click opens, and msgbox no answers it while the
  // click handler is still running.
  for (const char* line : {"click 107", "expect Really?", "msgbox no", "ok"}) ASSERT_TRUE(driver.AddLine(line));
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_TRUE(driver.Errors().empty()) << Errors(driver);
  // IDNO reaches the dialog procedure from the nested MessageBoxA.
  EXPECT_EQ(state.askResult, IDNO);
  std::vector<uidriver::WindowRecord> boxes;
  for (const auto& r : driver.Records())
    if (r.kind == WindowKind::MsgBox && r.why == "shown") boxes.push_back(r);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].title, "Question");
  EXPECT_EQ(boxes[0].message, "Really?");
}

// While a click is still being handled its dialog is busy, not a window
// waiting for the next action: the box that comes at the end of it is
// answered, and the dialog is not dismissed in the meantime.
TEST_F(UiDriverTest, ADialogStillHandlingAnActionIsWaitedFor) {
  Driver driver;
  // The box comes only after 300 ms of message handling. msgbox yes must wait for it rather than
  // go to the dialog, and ok follows once the click returns.
  for (const char* line : {"click 110", "msgbox yes", "ok"}) ASSERT_TRUE(driver.AddLine(line));
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_TRUE(driver.Errors().empty()) << Errors(driver);
  EXPECT_EQ(state.askResult, IDYES);
  EXPECT_EQ(driver.Pending(), 0u);
}

TEST_F(UiDriverTest, WrongWindowForTheNextActionIsDismissedAndTheActionKept) {
  Driver driver;
  // Only Ok is queued, but a message box comes first.
  driver.Add(Action::Ok());
  driver.Start();
  int result = MessageBoxA(nullptr, "Unexpected", "Surprise", MB_OKCANCEL);
  driver.Stop();
  // The driver cancels the wrong window, logs it and keeps Ok for the next window, so one action
  // stays pending.
  EXPECT_EQ(result, IDCANCEL);
  ASSERT_EQ(driver.Errors().size(), 1u);
  EXPECT_NE(driver.Errors()[0].find("unexpected message box \"Surprise\""), std::string::npos) << Errors(driver);
  EXPECT_EQ(driver.Pending(), 1u);
}

TEST_F(UiDriverTest, AWindowWithoutActionIsDismissedAfterTheIdleTime) {
  Driver driver;
  // With no actions queued, a window is dismissed after 300 ms, so MessageBoxA returns instead of
  // waiting.
  driver.SetIdleTimeout(300);
  driver.Start();
  MessageBoxA(nullptr, "Nobody answers", "Idle", MB_OK);
  driver.Stop();
  ASSERT_EQ(driver.Errors().size(), 1u);
  EXPECT_NE(driver.Errors()[0].find("no action for the message box \"Idle\""), std::string::npos) << Errors(driver);
}

TEST(UiDriverScriptTest, ReadsAScriptWholeOrNotAtAll) {
  Driver driver;
  std::string error;
  // Comment lines, blank lines, CR LF endings and leading blanks are allowed, and three actions
  // remain.
  EXPECT_TRUE(driver.AddScript("# hood dialog\ntext 1083 1200\r\n\n  select 1082 HOOD 1\nok\n", &error)) << error;
  EXPECT_EQ(driver.Pending(), 3u);
  // press is unknown, so no line of this script is added and the count stays 3.
  EXPECT_FALSE(driver.AddScript("ok\ncancel\npress 4\n", &error));
  EXPECT_EQ(error, "line 3: unknown action \"press\"");
  EXPECT_EQ(driver.Pending(), 3u);
}

TEST_F(UiDriverTest, ActionsCanComeFromTheHostsQueue) {
  std::deque<std::string> answers = {"text 101 75", "click 107", "msgbox yes", "ok"};
  std::vector<WindowKind> asked;
  Driver driver;
  // The source is asked once for each window that waits for an action, with that window's kind,
  // and returning false gives no action.
  driver.SetSource([&](WindowKind kind, Action& next) {
    asked.push_back(kind);
    if (answers.empty()) return false;
    std::string error;
    bool ok = uidriver::ParseAction(answers.front(), next, error);
    answers.pop_front();
    return ok;
  });
  EXPECT_EQ(Run(driver), IDOK);
  EXPECT_TRUE(driver.Errors().empty()) << Errors(driver);
  EXPECT_TRUE(answers.empty());
  EXPECT_EQ(state.askResult, IDYES);
  // There are at least four requests, one per answer, and the third comes from the box opened by
  // click 107.
  ASSERT_GE(asked.size(), 4u);
  EXPECT_EQ(asked[2], WindowKind::MsgBox);
}

TEST_F(UiDriverTest, OneDriverPerThread) {
  Driver first, second;
  EXPECT_TRUE(first.Start());
  // Only one driver may run per thread, and the second starts once the first stops.
  EXPECT_FALSE(second.Start());
  first.Stop();
  EXPECT_TRUE(second.Start());
}

// ---- file dialogs ----------------------------------------------------------------

TEST(UiDriverFileDialogTest, TypesThePathOrCancels) {
  TempFolder folder;
  const std::string wanted = folder.file("Kerlo_export.zip");
  // The buffer holds the default name on entry and the chosen path on return.
  char file[MAX_PATH] = "Kerlo_20240101120000.zip";
  OPENFILENAMEA ofn = {};
  ofn.lStructSize = sizeof ofn;
  // Filter pairs of label and pattern, ended by an empty string.
  ofn.lpstrFilter = "ZIP (*.zip)\0*.zip\0\0";
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file;
  ofn.nMaxFile = MAX_PATH;
  ofn.lpstrTitle = "Export Kerlo project as";
  ofn.lpstrDefExt = "zip";
  // OFN_OVERWRITEPROMPT makes the dialog ask before replacing an existing file, which the second
  // part answers.
  ofn.Flags = OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOREADONLYRETURN;

  Driver driver;
  // Expect checks the title of the file dialog before the path is typed.
  driver.Add(Action::Expect("Export Kerlo project as"));
  driver.Add(Action::File(wanted));
  driver.Start();
  BOOL chosen = GetSaveFileNameA(&ofn);
  driver.Stop();
  std::string errors;
  for (const std::string& e : driver.Errors()) errors += e + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
  ASSERT_TRUE(chosen);
  EXPECT_STREQ(file, wanted.c_str());
  ASSERT_FALSE(driver.Records().empty());
  EXPECT_EQ(driver.Records().front().kind, WindowKind::FileDialog);

  // The file exists now: the dialog asks before it replaces it.
  FILE* made = fopen(wanted.c_str(), "wb");
  ASSERT_NE(made, nullptr);
  fclose(made);
  Driver replace;
  replace.Add(Action::File(wanted));
  // Answers the question with yes, so GetSaveFileNameA succeeds.
  replace.Add(Action::MsgBox(IDYES));
  replace.Start();
  EXPECT_TRUE(GetSaveFileNameA(&ofn));
  replace.Stop();
  EXPECT_EQ(replace.Pending(), 0u);
  errors.clear();
  for (const std::string& e : replace.Errors()) errors += e + "\n";
  EXPECT_TRUE(errors.empty()) << errors;
  bool asked = false;
  for (const auto& r : replace.Records())
    if (r.kind == WindowKind::MsgBox && r.message.find("exists") != std::string::npos) asked = true;
  EXPECT_TRUE(asked);
  DeleteFileA(wanted.c_str());

  Driver cancel;
  // Cancelling makes GetSaveFileNameA return FALSE, and the driver logs no error.
  cancel.Add(Action::FileCancel());
  cancel.Start();
  EXPECT_FALSE(GetSaveFileNameA(&ofn));
  cancel.Stop();
  EXPECT_EQ(cancel.Pending(), 0u);
  EXPECT_TRUE(cancel.Errors().empty());
}

// ---- screenshots -----------------------------------------------------------------

TEST_F(UiDriverTest, ScreenshotWritesAPngOfTheWindow) {
  TempFolder folder;
  const std::string path = folder.file("shots\\driver.png");
  // Removes any earlier picture so the read below can only find the new one.
  DeleteFileA(path.c_str());
  Driver driver;
  driver.Add(Action::SetText(kEdit, "picture"));
  // Taken after the text is set and before cancel closes the dialog.
  driver.Add(Action::Screenshot(path));
  driver.Add(Action::Cancel());
  EXPECT_EQ(Run(driver), IDCANCEL);
  EXPECT_TRUE(driver.Errors().empty()) << Errors(driver);

  uidriver::Image image;
  std::string error;
  ASSERT_TRUE(ReadTestPng(path, image, &error)) << path << ": " << error;
  EXPECT_GT(image.width, 100);
  EXPECT_GT(image.height, 50);
  // The dialog's ground, its frame, its controls and the typed text: a picture
  // of one colour would be a capture of nothing.
  EXPECT_GT(image.CountColours(), 4);
}

TEST(UiScreenshotTest, CaptureAndWriteRefuseWhatTheyCannotDo) {
  uidriver::Image image;
  std::string error;
  EXPECT_FALSE(uidriver::CaptureWindow(nullptr, image, &error));
  EXPECT_FALSE(error.empty());
  image.width = 2;
  image.height = 2;
  // Two by two pixels at three bytes each need 12 bytes, so 11 must be refused.
  image.rgb.assign(11, 0);  // one byte short
  EXPECT_FALSE(uidriver::WritePng("C:\\unused.png", image, &error));
  image.rgb.assign(12, 0);
  // The data is now the right size, so the failure comes from the path alone.
  EXPECT_FALSE(uidriver::WritePng("C:\\no\\such\\folder\\x.png", image, &error));
  EXPECT_NE(error.find("cannot create"), std::string::npos);
}

TEST(UiScreenshotTest, CaptureShowsWhatTheWindowPaints) {
  // A bordered popup of 160 by 60 pixels, and the capture must have the window's outer size.
  HWND window = CreateWindowExA(0, "STATIC", "Captured text", WS_POPUP | WS_VISIBLE | WS_BORDER | SS_CENTER, 50, 50,
                                160, 60, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(window, nullptr);
  // Paints the window before the capture.
  UpdateWindow(window);
  uidriver::Image image;
  std::string error;
  ASSERT_TRUE(uidriver::CaptureWindow(window, image, &error)) << error;
  EXPECT_EQ(image.width, 160);
  EXPECT_EQ(image.height, 60);
  EXPECT_GT(image.CountColours(), 2);  // border, ground and text
  DestroyWindow(window);
}

// Wine draws the close box of a window's title bar (in every dialog
// screenshot) as a glyph of the Marlett font; without that font the box shows
// the letter "r". Set-up provides it to the test prefix.
TEST(UiScreenshotTest, TitleBarButtonsHaveTheirFont) {
  HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  LOGFONTA wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  strcpy(wanted.lfFaceName, "Marlett");
  bool found = false;
  // The face name limits the listing to that family. The callback checks the first font given and
  // returns 0 to stop, and with no such font it is never called, so found stays false.
  EnumFontFamiliesExA(
      screen, &wanted,
      [](const LOGFONTA* font, const TEXTMETRICA*, DWORD, LPARAM found) -> int {
        *reinterpret_cast<bool*>(found) = strcmp(font->lfFaceName, "Marlett") == 0;
        return 0;
      },
      reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  EXPECT_TRUE(found);
}

}  // namespace
