// The dialog framework: binding walk, title, tooltips, colours, and how OK,
// Cancel and the title bar end a real modal dialog driven as a user would.
#include "ComboListData.h"
#include "Dbg.h"
#include "DialogTestEnv.h"
#include "PDialogControls.h"
#include "PngReader.h"
#include "TestDialog.h"
#include "uidriver.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using uidriver::Driver;

// Copies the window's caption into a 256-byte buffer, so longer captions come back cut to 255
// characters; a window without text gives an empty string.
std::string TextOf(HWND window) {
  char text[256] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Puts each driver error on its own line so a failed expectation prints them readably; an empty
// list gives an empty string.
std::string Joined(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// A binding that writes down when it is shown or read back.
class RecordingControl : public PDialogControl {
 public:
  // The log belongs to the test and is held by reference, so it must outlive the binding, which
  // the dialog holds after AddControl.
  RecordingControl(HWND window, const char* name, std::vector<std::string>& log)
      : PDialogControl(window, PDC_STATE_NORMAL, nullptr), Name(name), Log(log) {}
  // Returns 0 so the walk succeeds; the tests expect ToDialog(-1) and FromDialog(-5) to pass this
  // 0 through.
  int ToDialog() override {
    Log.push_back(std::string("to ") + Name);
    return 0;
  }
  int FromDialog() override {
    Log.push_back(std::string("from ") + Name);
    return 0;
  }

 private:
  std::string Name;
  std::vector<std::string>& Log;
};

// A binding that claims one message for itself.
class ClaimingControl : public PDialogControl {
 public:
  ClaimingControl(HWND window, UINT message) : PDialogControl(window, PDC_STATE_NORMAL, nullptr), Message(message) {}
  // A nonzero return wins over the dialog's own answer; 0 for any other message leaves the message
  // to the dialog.
  INT_PTR OnMessage(UINT message, WPARAM, LPARAM) override { return message == Message ? 42 : 0; }

 private:
  UINT Message;
};

// Each test gets a fresh TestDialog, and TearDown destroys the modeless window when one was made;
// modal tests never set window.
class PDialogTest : public ::testing::Test {
 protected:
  // A fatal assertion here stops the test before its body, and the message names the module file
  // that could not be loaded.
  void SetUp() override { ASSERT_NE(LoadDialogTestModule(), nullptr) << DialogTestFile("Kerlo_R25_x64.arx"); }
  void TearDown() override {
    if (window) DestroyWindow(window);
  }
  // Keeps the modeless window so Item and TearDown can use it.
  void CreateModeless() {
    window = dialog.CreateModeless();
    ASSERT_NE(window, nullptr);
  }
  // Looks the child up in the modeless window; before CreateModeless this is a lookup in a null
  // window.
  HWND Item(int id) { return GetDlgItem(window, id); }

  TestDialog dialog;
  HWND window = nullptr;
};

// ---- reports --------------------------------------------------------------------

class PDialogReportTest : public PDialogTest {
 protected:
  // Reports go to stdout with the function name so the test can capture and search them; the
  // settings in force before are saved first.
  void SetUp() override {
    PDialogTest::SetUp();
    saved = DbgCurrentSettings();
    DbgSetFlags(DBG_DEFAULT_FATAL, DBG_TO_STDOUT | DBG_FUNCTION, DBG_DEFAULT_WARNING, DBG_DEFAULT_INFO);
  }
  // Restores the saved settings before the base teardown so later tests report as usual.
  void TearDown() override {
    DbgCurrentSettings() = saved;
    PDialogTest::TearDown();
  }
  DbgSettings saved;
};

TEST_F(PDialogReportTest, MissingWindowAndControlAreReported) {
  ::testing::internal::CaptureStdout();
  // A null window and a null binding are each refused with -1 and a report naming the method;
  // neither is stored, so the handle stays null and the count stays 0.
  EXPECT_EQ(dialog.SetHandle(nullptr), -1);
  EXPECT_EQ(dialog.AddControl(nullptr), -1);
  // Showing with no window also fails with -1, while reading back below returns 0.
  EXPECT_EQ(dialog.ToDialog(-1), -1);
  std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Dialog handle is NULL"), std::string::npos) << out;
  EXPECT_NE(out.find("PDialog::SetHandle"), std::string::npos) << out;
  EXPECT_NE(out.find("Wrong parameter _Control is NULL"), std::string::npos) << out;
  EXPECT_NE(out.find("PDialog::AddControl"), std::string::npos) << out;
  EXPECT_NE(out.find("PDialog::ToDialog"), std::string::npos) << out;
  EXPECT_EQ(dialog.GetHandle(), nullptr);
  EXPECT_EQ(dialog.ControlCount(), 0u);
  // Reading back needs no window.
  EXPECT_EQ(dialog.FromDialog(-1), 0);
}

// ---- the walk over the bindings ------------------------------------------------

TEST_F(PDialogTest, ShowAndReadVisitEveryControlOnceInOrder) {
  // Bindings are added edit, combo, check; both -1 and -5 walk every binding in add order, so the
  // log is three "to" lines in that order followed by three "from" lines.
  CreateModeless();
  std::vector<std::string> log;
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_EDIT), "edit", log));
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_COMBO), "combo", log));
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_CHECK), "check", log));
  EXPECT_EQ(dialog.ToDialog(-1), 0);
  EXPECT_EQ(dialog.FromDialog(-5), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"to edit", "to combo", "to check", "from edit", "from combo", "from check"}));
}

// Two bindings on the edit: a walk for one id stops at its first match, so "second" is never
// called, and an id with no binding calls nothing.
TEST_F(PDialogTest, ShowAndReadOfOneIdTakeOnlyTheFirstMatch) {
  CreateModeless();
  std::vector<std::string> log;
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_CHECK), "check", log));
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_EDIT), "first", log));
  dialog.AddControl(new RecordingControl(Item(IDC_TEST_EDIT), "second", log));
  dialog.ToDialog(IDC_TEST_EDIT);
  dialog.FromDialog(IDC_TEST_EDIT);
  dialog.ToDialog(IDC_TEST_LIST);  // no such binding
  EXPECT_EQ(log, (std::vector<std::string>{"to first", "from first"}));
  EXPECT_TRUE(dialog.HasControl(IDC_TEST_EDIT));
  EXPECT_FALSE(dialog.HasControl(IDC_TEST_LIST));
  // FindControl matches by the control's id and returns the binding, whose handle is the window it
  // was made with; an id with no binding gives null.
  EXPECT_EQ(dialog.FindControl(IDC_TEST_CHECK)->GetHandle(), Item(IDC_TEST_CHECK));
  EXPECT_EQ(dialog.FindControl(IDC_TEST_LIST), nullptr);
}

// A full walk leaves the template caption while no title is set; once set, even a walk for the
// edit's id alone writes the title.
TEST_F(PDialogTest, TitleIsShownOnlyWhenSet) {
  CreateModeless();
  dialog.ToDialog(-1);
  EXPECT_EQ(TextOf(window), "Template caption");
  dialog.SetTitle("Kerlo - add hood module 1.3");
  dialog.ToDialog(IDC_TEST_EDIT);
  EXPECT_EQ(TextOf(window), "Kerlo - add hood module 1.3");
}

TEST_F(PDialogTest, AControlCanClaimAMessage) {
  CreateModeless();
  // WM_HELP is claimed, so the claimant's 42 comes back instead of the dialog's own 1; the
  // button's click, which the claimant answers with 0, gives 0.
  dialog.AddControl(new ClaimingControl(Item(IDC_TEST_BUTTON), WM_HELP));
  EXPECT_EQ(dialog.OnMessage(WM_HELP, 0, 0), 42);
  EXPECT_EQ(dialog.OnMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_BUTTON, BN_CLICKED), 0), 0);
}

TEST_F(PDialogTest, HelpIsSwallowed) {
  CreateModeless();
  // No binding claims WM_HELP, and the dialog answers 1 itself.
  EXPECT_EQ(dialog.OnMessage(WM_HELP, 0, 0), 1);
}

TEST_F(PDialogTest, FocusOnABoundEditSelectsItsWholeText) {
  CreateModeless();
  char text[16] = "1200";
  dialog.AddControl(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, nullptr, text, 7));
  dialog.ToDialog(-1);
  // Clears the selection first, so the check below can only pass if the focus handler selected the
  // text.
  SendMessageA(Item(IDC_TEST_EDIT), EM_SETSEL, 0, 0);
  EXPECT_EQ(dialog.OnMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_EDIT, EN_SETFOCUS),
                             reinterpret_cast<LPARAM>(Item(IDC_TEST_EDIT))),
            1);
  // EM_GETSEL writes the selection's start and end; "1200" selected whole gives 0 and 4.
  DWORD start = 0, end = 0;
  SendMessageA(Item(IDC_TEST_EDIT), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 4u);
  // An edit without a binding is left to the dialog.
  EXPECT_EQ(dialog.OnMessage(WM_COMMAND, MAKEWPARAM(IDC_TEST_LIST, EN_SETFOCUS), 0), 0);
}

TEST_F(PDialogTest, ControlColoursUseTheSystemColoursAndKeepOneBrush) {
  HDC dc = CreateCompatibleDC(nullptr);
  // A colour of -1 means the system colour: text becomes COLOR_BTNTEXT and the brush
  // COLOR_BTNFACE, drawn with a transparent background.
  HBRUSH face = dialog.OnCtlColor(dc, static_cast<COLORREF>(-1), static_cast<COLORREF>(-1));
  EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
  EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_BTNTEXT));
  EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_BTNFACE));
  LOGBRUSH brush = {};
  ASSERT_NE(GetObjectA(face, sizeof brush, &brush), 0);
  EXPECT_EQ(brush.lbColor, GetSysColor(COLOR_BTNFACE));
  // The same background colour as the kept brush returns that very handle, while the new text
  // colour is still set on the DC.
  EXPECT_EQ(dialog.OnCtlColor(dc, RGB(1, 2, 3), GetSysColor(COLOR_BTNFACE)), face);
  EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
  // A different background makes a new brush and deletes the old one, so a caller must not use a
  // returned brush after the next call with another colour.
  HBRUSH red = dialog.OnCtlColor(dc, static_cast<COLORREF>(-1), RGB(255, 0, 0));
  EXPECT_NE(red, face);
  EXPECT_EQ(GetObjectType(face), 0u);  // the old brush was deleted
  ASSERT_NE(GetObjectA(red, sizeof brush, &brush), 0);
  EXPECT_EQ(brush.lbColor, RGB(255, 0, 0));
  DeleteDC(dc);
}

// ---- tooltips -------------------------------------------------------------------

TEST_F(PDialogTest, TooltipWindowIsMadeOnInitAndHoldsTheControlsWithTexts) {
  // The tooltip window exists only once the dialog window is made.
  EXPECT_EQ(dialog.GetToolTip(), nullptr);
  CreateModeless();
  HWND tip = dialog.GetToolTip();
  ASSERT_NE(tip, nullptr);
  char cls[64] = "";
  GetClassNameA(tip, cls, sizeof cls);
  EXPECT_STREQ(cls, "tooltips_class32");
  // Owned by the dialog window as a popup; TTS_NOPREFIX keeps ampersands in tips, and
  // TTS_ALWAYSTIP shows tips even when the window is inactive.
  EXPECT_EQ(GetWindow(tip, GW_OWNER), window);
  EXPECT_EQ(GetWindowLongA(tip, GWL_STYLE) & (WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP),
            WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP);

  char text[8] = "";
  dialog.AddControl(new PDialogControlTextEdit(Item(IDC_TEST_EDIT), PDC_STATE_NORMAL, "Length in mm", text, 7));
  dialog.AddControl(new PDialogControlButton(Item(IDC_TEST_BUTTON), PDC_STATE_NORMAL, nullptr, "No tip"));
  dialog.AddControl(new PDialogControlButton(Item(IDC_TEST_CHECK), PDC_STATE_NORMAL, "", "Empty tip"));
  dialog.AddControl(new PDialogControlStaticText(Item(IDC_TEST_STATIC), PDC_STATE_NORMAL, "Type of the hood", "Type"));
  // Four bindings, but only the edit and the static text have non-empty tips; a null tip and an
  // empty tip both register no tool.
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 2);
  // Registered by the control's window; the text is asked for when shown.
  TOOLINFOA tool = {};
  tool.cbSize = sizeof tool;
  // Tool 0 is the edit, the first one added; TTF_IDISHWND makes uId the control's window and
  // TTF_SUBCLASS lets the tooltip watch that control's mouse messages itself.
  ASSERT_TRUE(SendMessageA(tip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
  EXPECT_EQ(tool.uFlags & (TTF_IDISHWND | TTF_SUBCLASS), static_cast<UINT>(TTF_IDISHWND | TTF_SUBCLASS));
  EXPECT_EQ(tool.hwnd, window);
  EXPECT_EQ(tool.uId, reinterpret_cast<UINT_PTR>(Item(IDC_TEST_EDIT)));

  // The tooltip asks the dialog for the text of the control under the mouse.
  NMTTDISPINFOA info = {};
  // Filled as the tooltip would send it: idFrom carries the control's window because the tool was
  // registered by window.
  info.hdr.hwndFrom = tip;
  info.hdr.idFrom = reinterpret_cast<UINT_PTR>(Item(IDC_TEST_EDIT));
  info.hdr.code = TTN_GETDISPINFOA;
  EXPECT_EQ(dialog.OnMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info)), 0);
  ASSERT_NE(info.lpszText, nullptr);
  EXPECT_STREQ(info.lpszText, "Length in mm");
  // Reset so the check below shows that the button, which has no tip, leaves the text unset.
  info.lpszText = nullptr;
  info.hdr.idFrom = reinterpret_cast<UINT_PTR>(Item(IDC_TEST_BUTTON));
  dialog.OnMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.lpszText, nullptr);

  // Removing the bindings also unregisters their tools, leaving none.
  dialog.RemoveAllControls();
  EXPECT_EQ(SendMessageA(tip, TTM_GETTOOLCOUNT, 0, 0), 0);
  EXPECT_EQ(dialog.ControlCount(), 0u);
}

// A binding that counts its deletions.
class CountedControl : public PDialogControl {
 public:
  CountedControl(HWND window, const char* tip, int& deleted)
      : PDialogControl(window, PDC_STATE_NORMAL, tip), Deleted(deleted) {}
  // Counts into a variable owned by the test, so the test sees exactly when the dialog deletes its
  // bindings.
  ~CountedControl() override { ++Deleted; }

 private:
  int& Deleted;
};

// The dialog is made on the heap so its destruction can be timed: RemoveAllControls deletes both
// bindings, and delete removes the one added afterwards and destroys the tooltip window.
TEST_F(PDialogTest, DestructionDeletesTheControlsAndTheTooltipWindow) {
  int deleted = 0;
  auto* owned = new TestDialog;
  HWND made = owned->CreateModeless();
  ASSERT_NE(made, nullptr);
  owned->AddControl(new CountedControl(GetDlgItem(made, IDC_TEST_EDIT), "tip", deleted));
  owned->AddControl(new CountedControl(GetDlgItem(made, IDC_TEST_CHECK), nullptr, deleted));
  HWND tip = owned->GetToolTip();
  ASSERT_TRUE(IsWindow(tip));
  owned->RemoveAllControls();
  EXPECT_EQ(deleted, 2);
  // Added after the removal so that the destructor has exactly one binding to delete, taking the
  // count from 2 to 3.
  owned->AddControl(new CountedControl(GetDlgItem(made, IDC_TEST_EDIT), "tip", deleted));
  SetWindowLongPtrA(made, DWLP_USER, 0);  // the window outlives the object here
  delete owned;
  EXPECT_EQ(deleted, 3);
  EXPECT_FALSE(IsWindow(tip));
  // Destroying the dialog object is not expected to destroy this window, so the test does it.
  DestroyWindow(made);
}

// ---- modal runs: how a dialog ends ----------------------------------------------

// Which buttons the dialog registers as bindings.
enum Buttons { kOk = 1, kCancel = 2, kClose = 4 };

// One modal run: buttons is a mask of kOk, kCancel and kClose; every Update returns updateResult;
// result, updates and unusedActions are what Run, the Update counter and the driver's leftover
// actions must show.
struct EndCase {
  const char* name;
  int buttons;
  int updateResult;
  std::vector<std::string> actions;  // driver script
  INT_PTR result;
  int updates;        // calls of Update
  size_t unusedActions;
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class PDialogEndTest : public PDialogTest, public ::testing::WithParamInterface<EndCase> {};

// bind registers only the buttons in the mask and update returns the case's fixed value; the
// driver starts before the blocking Run so its script can end it, and stops afterwards.
TEST_P(PDialogEndTest, EndsOnlyAsTheRulesSay) {
  const EndCase& c = GetParam();
  dialog.bind = [&](TestDialog& d) {
    if (c.buttons & kOk) d.AddControl(new PDialogControlButton(d.GetItem(IDOK), PDC_STATE_NORMAL, nullptr, "Ok"));
    if (c.buttons & kCancel)
      d.AddControl(new PDialogControlButton(d.GetItem(IDCANCEL), PDC_STATE_NORMAL, nullptr, "Cancel"));
    if (c.buttons & kClose)
      d.AddControl(new PDialogControlButton(d.GetItem(IDC_TEST_CLOSE), PDC_STATE_NORMAL, nullptr, "Close"));
  };
  dialog.update = [&](TestDialog&) { return c.updateResult; };
  Driver driver;
  driver.SetIdleTimeout(5000);
  // A line the driver cannot parse fails the case at once and is printed.
  for (const std::string& line : c.actions) ASSERT_TRUE(driver.AddLine(line)) << line;
  ASSERT_TRUE(driver.Start());
  INT_PTR result = dialog.Run();
  driver.Stop();
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(dialog.updateCalls, c.updates);
  // Actions left over show where the dialog ended: an action after the one that closed it is never
  // run.
  EXPECT_EQ(driver.Pending(), c.unusedActions);
  EXPECT_TRUE(driver.Errors().empty()) << Joined(driver.Errors());
}

// Run gives 1 for OK and 2 for Cancel. Update runs only for a registered OK; returning -1 keeps
// the dialog open, so the second case makes two Updates before Cancel ends it. A press of an
// unregistered OK or Cancel does nothing. A title-bar close ends as Cancel (2, no Update) only
// when Cancel is registered; otherwise the dialog stays and the later OK ends it with 1. The
// registered close button ends as Cancel without Update.
INSTANTIATE_TEST_SUITE_P(
    Cases, PDialogEndTest,
    ::testing::Values(
        EndCase{"OkAccepted", kOk | kCancel, 0, {"ok"}, 1, 1, 0},
        EndCase{"OkRefusedByUpdate", kOk | kCancel, -1, {"ok", "ok", "cancel"}, 2, 2, 0},
        EndCase{"OkNotRegistered", kCancel, 0, {"ok", "cancel"}, 2, 0, 0},
        EndCase{"CancelNotRegistered", kOk, 0, {"cancel", "ok"}, 1, 1, 0},
        EndCase{"CloseButtonEndsAsCancel", kOk | kClose, 0, {"click 8"}, 2, 0, 0},
        EndCase{"CancelWithCloseButtonRegistered", kOk | kClose | kCancel, 0, {"cancel", "ok"}, 2, 0, 1},
        EndCase{"TitleBarCloseWithCancel", kOk | kCancel, 0, {"close", "ok"}, 2, 0, 1},
        EndCase{"TitleBarCloseWithoutCancel", kOk, 0, {"close", "snapshot", "ok"}, 1, 1, 0},
        EndCase{"TitleBarCloseWithOnlyCloseButton", kOk | kClose, 0, {"close", "snapshot", "ok"}, 1, 1, 0}),
    [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

TEST_F(PDialogTest, CommandsWithoutTheButtonsWindowEndNothing) {
  dialog.bind = [](TestDialog& d) {
    d.AddControl(new PDialogControlButton(d.GetItem(IDOK), PDC_STATE_NORMAL, nullptr, "Ok"));
    d.AddControl(new PDialogControlButton(d.GetItem(IDCANCEL), PDC_STATE_NORMAL, nullptr, "Cancel"));
  };
  // Two commands carry no window and one IDCANCEL comes from the other button's window; none of
  // them ends the dialog or runs Update.
  dialog.onInit = [](TestDialog& d) {
    // Handled before the driver's first tick.
    PostMessageA(d.GetHandle(), WM_COMMAND, IDCANCEL, 0);
    PostMessageA(d.GetHandle(), WM_COMMAND, IDOK, 0);
    PostMessageA(d.GetHandle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(d.GetItem(IDC_TEST_BUTTON)));
  };
  Driver driver;
  driver.Add(uidriver::Action::Snapshot());
  driver.Add(uidriver::Action::Ok());
  driver.Start();
  // The snapshot finds the dialog still open; the driver's OK then ends it with 1, and that OK is
  // the only Update.
  EXPECT_EQ(dialog.Run(), 1);
  driver.Stop();
  EXPECT_EQ(driver.Pending(), 0u);
  EXPECT_EQ(dialog.updateCalls, 1);
  int cancels = 0;
  for (const TestDialog::Command& c : dialog.commands)
    if (c.id == IDCANCEL) ++cancels;
  EXPECT_EQ(cancels, 2);  // both seen, neither ended the dialog
}

// Only Cancel is registered, and the title-bar close is the only action, so the 2 from Run must
// come from the close.
TEST_F(PDialogTest, TitleBarCloseGoesThroughTheDefaultCloseHandling) {
  dialog.bind = [](TestDialog& d) {
    d.AddControl(new PDialogControlButton(d.GetItem(IDCANCEL), PDC_STATE_NORMAL, nullptr, "Cancel"));
  };
  Driver driver;
  driver.Add(uidriver::Action::Close());
  driver.Start();
  EXPECT_EQ(dialog.Run(), 2);
  driver.Stop();
  // The dialog's own Cancel without a window, and the one from the platform
  // with the Cancel button's window, which ends the dialog.
  bool withoutWindow = false, withButton = false;
  // Sorts the IDCANCEL commands by sender: a null window, or the Cancel button's own window.
  for (const TestDialog::Command& c : dialog.commands) {
    if (c.id != IDCANCEL) continue;
    if (!c.from) withoutWindow = true;
    if (c.from && c.fromId == IDCANCEL) withButton = true;
  }
  EXPECT_TRUE(withoutWindow);
  EXPECT_TRUE(withButton);
}

// A disabled OK cannot be pressed: the driver records one error containing "refused", Update never
// runs, and the following Cancel ends the dialog with 2.
TEST_F(PDialogTest, DisabledOkCannotBePressed) {
  dialog.bind = [](TestDialog& d) {
    d.AddControl(new PDialogControlButton(d.GetItem(IDOK), PDC_STATE_DISABLED, nullptr, "Ok"));
    d.AddControl(new PDialogControlButton(d.GetItem(IDCANCEL), PDC_STATE_NORMAL, nullptr, "Cancel"));
  };
  Driver driver;
  driver.Add(uidriver::Action::Ok());
  driver.Add(uidriver::Action::Cancel());
  driver.Start();
  EXPECT_EQ(dialog.Run(), 2);
  driver.Stop();
  EXPECT_EQ(dialog.updateCalls, 0);
  ASSERT_EQ(driver.Errors().size(), 1u);
  EXPECT_NE(driver.Errors()[0].find("refused"), std::string::npos) << driver.Errors()[0];
  // What the driver saw before pressing: OK disabled.
  ASSERT_FALSE(driver.Records().empty());
  // The first record is taken before any action, so it shows the state from ToDialog.
  const uidriver::ControlState* ok = driver.Records().front().Find(IDOK);
  ASSERT_NE(ok, nullptr);
  EXPECT_FALSE(ok->enabled);
  EXPECT_EQ(ok->text, "Ok");
}

// ---- every kind both ways, through the user ------------------------------------

struct Values {
  char label[32] = "Hood module";
  // Eight bytes hold the seven characters the edit binding is given as its limit, plus the
  // terminator.
  char length[8] = "1200";
  float size = 2.0f;
  float row = 20.0f;
  char logo = 1;
  float type = 2.0f;
  char date[16] = "3.11.2024";
};

void BindEveryKind(TestDialog& d, Values& v, int okState = PDC_STATE_NORMAL) {
  // Each list starts empty as a null pointer and is grown through that pointer's address.
  ComboListData* sizes = nullptr;
  InsertComboListDataItem(&sizes, 1.0, "Small");
  InsertComboListDataItem(&sizes, 2.0, "Medium");
  InsertComboListDataItem(&sizes, 3.0, "Large");
  ComboListData* rows = nullptr;
  InsertComboListDataItem(&rows, 10.0, "Alpha");
  InsertComboListDataItem(&rows, 20.0, "Beta");
  InsertComboListDataItem(&rows, 30.0, "Gamma");
  // The bindings free the lists when they show them; these lists live until then.
  static ComboListData* sizeList;
  static ComboListData* rowList;
  // The bindings get the address of these pointers, which must stay valid after this function
  // returns, so they are static; each call overwrites them.
  sizeList = sizes;
  rowList = rows;
  d.AddControl(new PDialogControlStaticText(d.GetItem(IDC_TEST_STATIC), PDC_STATE_NORMAL, "Kind", v.label));
  d.AddControl(new PDialogControlTextEdit(d.GetItem(IDC_TEST_EDIT), PDC_STATE_NORMAL, "Length [mm]", v.length, 7));
  d.AddControl(new PDialogControlComboBox(d.GetItem(IDC_TEST_COMBO), PDC_STATE_NORMAL, "Size", &sizeList, &v.size));
  d.AddControl(new PDialogControlListBox(d.GetItem(IDC_TEST_LIST), PDC_STATE_NORMAL, "Row", &rowList, &v.row));
  d.AddControl(new PDialogControlButton(d.GetItem(IDC_TEST_BUTTON), PDC_STATE_NORMAL, "Choose", "Change..."));
  d.AddControl(new PDialogControlCheckBox(d.GetItem(IDC_TEST_CHECK), PDC_STATE_NORMAL, nullptr, "Show logo", &v.logo));
  // Both radio buttons share v.type: the one whose value equals it is checked, and clicking A
  // writes 1.0 back.
  d.AddControl(new PDialogControlRadioButton(d.GetItem(IDC_TEST_RADIO_A), PDC_STATE_NORMAL, nullptr, "Hood", 1.0f, &v.type));
  d.AddControl(new PDialogControlRadioButton(d.GetItem(IDC_TEST_RADIO_B), PDC_STATE_NORMAL, nullptr, "Ceiling", 2.0f, &v.type));
  // The buffer size is passed so the date binding writes at most 16 bytes.
  d.AddControl(new PDialogControlDate(d.GetItem(IDC_TEST_DATE), PDC_STATE_NORMAL, nullptr, v.date, sizeof v.date));
  d.AddControl(new PDialogControlStaticImage(d.GetItem(IDC_TEST_IMAGE_BITMAP), PDC_STATE_NORMAL, nullptr, TEST_BITMAP_NAME));
  std::string icon = DialogTestFile("test.ico");
  d.AddControl(new PDialogControlStaticImage(d.GetItem(IDC_TEST_IMAGE_ICON), PDC_STATE_NORMAL, nullptr, icon.c_str()));
  d.AddControl(new PDialogControlButton(d.GetItem(IDC_TEST_BUTTON_BITMAP), PDC_STATE_NORMAL, nullptr, TEST_BITMAP_NAME));
  d.AddControl(new PDialogControlButton(d.GetItem(IDC_TEST_BUTTON_ICON), PDC_STATE_NORMAL, nullptr, TEST_ICON_NAME));
  // okState sets the OK binding's state, normal by default.
  d.AddControl(new PDialogControlButton(d.GetItem(IDOK), okState, nullptr, "Ok"));
  d.AddControl(new PDialogControlButton(d.GetItem(IDCANCEL), PDC_STATE_NORMAL, nullptr, "Cancel"));
}

TEST_F(PDialogTest, EveryKindIsShownAndTheUsersChangesComeBackOnOk) {
  Values v;
  dialog.SetTitle("Kerlo - test dialog");
  dialog.bind = [&](TestDialog& d) { BindEveryKind(d, v); };
  Driver driver;
  // The first line checks the title; the others change the controls before OK ends the run.
  for (const char* line : {"expect Kerlo - test dialog", "text 1002 850", "select 1003 Large", "select 1004 Gamma",
                           "check 1006 0", "check 1007 1", "ok"})
    ASSERT_TRUE(driver.AddLine(line)) << line;
  driver.Start();
  EXPECT_EQ(dialog.Run(), 1);
  driver.Stop();
  EXPECT_TRUE(driver.Errors().empty()) << Joined(driver.Errors());

  // What the dialog showed.
  ASSERT_FALSE(driver.Records().empty());
  const uidriver::WindowRecord& shown = driver.Records().front();
  EXPECT_EQ(shown.title, "Kerlo - test dialog");
  EXPECT_EQ(shown.Find(IDC_TEST_STATIC)->text, "Hood module");
  EXPECT_EQ(shown.Find(IDC_TEST_EDIT)->text, "1200");
  EXPECT_EQ(shown.Find(IDC_TEST_COMBO)->items, (std::vector<std::string>{"Small", "Medium", "Large"}));
  // Index 1 in each list: 2.0 is "Medium" and 20.0 is "Beta", the second items inserted.
  EXPECT_EQ(shown.Find(IDC_TEST_COMBO)->selected, 1);
  EXPECT_EQ(shown.Find(IDC_TEST_LIST)->selected, 1);
  EXPECT_EQ(shown.Find(IDC_TEST_BUTTON)->text, "Change...");
  EXPECT_EQ(shown.Find(IDC_TEST_CHECK)->check, BST_CHECKED);
  EXPECT_EQ(shown.Find(IDC_TEST_RADIO_A)->check, BST_UNCHECKED);
  EXPECT_EQ(shown.Find(IDC_TEST_RADIO_B)->check, BST_CHECKED);

  // What came back.
  EXPECT_STREQ(v.length, "850");
  EXPECT_EQ(v.size, 3.0f);
  EXPECT_EQ(v.row, 30.0f);
  EXPECT_EQ(v.logo, 0);
  EXPECT_EQ(v.type, 1.0f);
  EXPECT_STREQ(v.date, "3.11.2024");
  EXPECT_STREQ(v.label, "Hood module");

  // The dialog heard what a user's actions make it hear.
  // (Hiding the dialog at its end takes the real focus away from the edit too.)
  EXPECT_GE(dialog.CountCommands(IDC_TEST_EDIT, EN_KILLFOCUS), 1);
  EXPECT_EQ(dialog.commands.at(dialog.IndexOf(IDC_TEST_EDIT, EN_KILLFOCUS)).fromId, IDC_TEST_EDIT);
  // The kill-focus notice from the edit comes before OK's click, so the edit lost focus while the
  // user was still working.
  EXPECT_LT(dialog.IndexOf(IDC_TEST_EDIT, EN_KILLFOCUS), dialog.IndexOf(IDOK, BN_CLICKED));
  EXPECT_EQ(dialog.CountCommands(IDC_TEST_COMBO, CBN_SELCHANGE), 1);
  EXPECT_EQ(dialog.CountCommands(IDC_TEST_LIST, LBN_SELCHANGE), 1);
  EXPECT_EQ(dialog.CountCommands(IDC_TEST_CHECK, BN_CLICKED), 1);
  EXPECT_EQ(dialog.CountCommands(IDC_TEST_RADIO_A, BN_CLICKED), 1);
}

TEST_F(PDialogTest, CancelLeavesTheVariables) {
  Values v;
  dialog.bind = [&](TestDialog& d) { BindEveryKind(d, v); };
  Driver driver;
  for (const char* line : {"text 1002 850", "select 1003 Large", "check 1006 0", "cancel"})
    ASSERT_TRUE(driver.AddLine(line)) << line;
  driver.Start();
  // Run returns 2, and the variables keep their starting values although the user changed the
  // controls.
  EXPECT_EQ(dialog.Run(), 2);
  driver.Stop();
  EXPECT_STREQ(v.length, "1200");
  EXPECT_EQ(v.size, 2.0f);
  EXPECT_EQ(v.logo, 1);
}

TEST_F(PDialogTest, TooltipsOfTheModalDialog) {
  Values v;
  dialog.bind = [&](TestDialog& d) { BindEveryKind(d, v); };
  // Starts at -1 so the check fails if onInit never ran.
  LRESULT tools = -1;
  // Runs once the dialog window and its bindings exist, and counts the tools registered at that
  // moment.
  dialog.onInit = [&](TestDialog& d) { tools = SendMessageA(d.GetToolTip(), TTM_GETTOOLCOUNT, 0, 0); };
  Driver driver;
  driver.Add(uidriver::Action::Cancel());
  driver.Start();
  EXPECT_EQ(dialog.Run(), 2);
  driver.Stop();
  EXPECT_EQ(tools, 5);  // static text, edit, combo, list, button
}

// ---- what the test dialog looks like -------------------------------------------

TEST_F(PDialogTest, ScreenshotOfTheTestDialogShowsItsControls) {
  Values v;
  dialog.SetTitle("Kerlo - dialog framework test");
  dialog.bind = [&](TestDialog& d) { BindEveryKind(d, v); };
  const std::string path = ScreenshotPath("PDialogTest");
  // Removes any earlier picture so that only the file written by this run can pass.
  DeleteFileA(path.c_str());
  Driver driver;
  driver.Add(uidriver::Action::Screenshot(path));
  driver.Add(uidriver::Action::Cancel());
  driver.Start();
  EXPECT_EQ(dialog.Run(), 2);
  driver.Stop();
  ASSERT_TRUE(driver.Errors().empty()) << Joined(driver.Errors());

  uidriver::Image image;
  std::string error;
  // A missing or unreadable PNG fails here with the reader's error message.
  ASSERT_TRUE(ReadTestPng(path, image, &error)) << path << ": " << error;
  EXPECT_GT(image.width, 200);
  EXPECT_GT(image.height, 150);
  // The loose limits on size and colour count make sure a real dialog was captured, not a blank
  // window.
  EXPECT_GT(image.CountColours(), 20);
  // The test bitmap's quarters (static picture and bitmap button) and the
  // icon's ground are in the picture.
  EXPECT_GT(CountPixelsNear(image, 220, 30, 30), 100);
  EXPECT_GT(CountPixelsNear(image, 240, 200, 20), 100);
  EXPECT_GT(CountPixelsNear(image, 20, 90, 200), 100);
}

}  // namespace
