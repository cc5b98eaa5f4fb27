// Message boxes of the library and the warning mode that decides whether
// calculation warnings show one. A thread timer plays the user: it looks at
// the box that is up, notes what it shows and presses a button.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include <string>

#include "MessageBoxes.h"
#include "gw_msgbox.h"
#include "zvca_basic.h"

namespace {
struct SeenBox {
  int count = 0;
  std::string title;
  std::string text;
  HWND owner = nullptr;
  bool hasOk = false, hasCancel = false, hasIcon = false;
  bool otherWindowEnabled = true;
};

SeenBox seen;
HWND otherWindow = nullptr;  // a window of this thread that is not the owner
int answer = IDOK;

void CALLBACK PlayUser(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = calclibtest::FindThreadMessageBox();
  if (!box) return;
  ++seen.count;
  char buffer[512] = {0};
  GetWindowTextA(box, buffer, sizeof buffer);
  seen.title = buffer;
  buffer[0] = 0;
  GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
  seen.text = buffer;
  seen.owner = GetWindow(box, GW_OWNER);
  seen.hasOk = GetDlgItem(box, IDOK) != nullptr;
  seen.hasCancel = GetDlgItem(box, IDCANCEL) != nullptr;
  // The icon control: id 20 on Windows, 1088 under Wine.
  for (int id : {20, 1088}) {
    HWND icon = GetDlgItem(box, id);
    if (icon && SendMessageA(icon, STM_GETICON, 0, 0) != 0) seen.hasIcon = true;
  }
  seen.otherWindowEnabled = otherWindow ? IsWindowEnabled(otherWindow) != FALSE : true;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(answer, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
}

HWND MakeWindow(const char* title, DWORD style) {
  return CreateWindowExA(0, "STATIC", title, style, 0, 0, 200, 100, nullptr, nullptr, GetModuleHandleA(nullptr),
                         nullptr);
}

// Windows shown under the X server cost time: only the test of the
// task-modal flag needs a visible window besides the box.
class CalcGwMessageBoxes : public testing::Test {
 protected:
  void SetUp() override {
    seen = SeenBox();
    answer = IDOK;
    owner = MakeWindow("owner", WS_OVERLAPPEDWINDOW);
    timer = SetTimer(nullptr, 0, 50, PlayUser);
  }
  void TearDown() override {
    KillTimer(nullptr, timer);
    zvca_setwarningmode(nullptr, 0);
    DestroyWindow(owner);
    if (otherWindow) DestroyWindow(otherWindow);
    otherWindow = nullptr;
  }
  HWND owner = nullptr;
  UINT_PTR timer = 0;
};
}  // namespace

TEST_F(CalcGwMessageBoxes, InfoBoxWithoutOwnerIsTaskModal) {
  otherWindow = MakeWindow("other", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  EXPECT_EQ(gwinfobox(nullptr, "Duct too small"), IDOK);
  EXPECT_EQ(seen.count, 1);
  EXPECT_EQ(seen.text, "Duct too small");
  EXPECT_EQ(seen.owner, nullptr);
  EXPECT_FALSE(seen.otherWindowEnabled);  // the thread's windows are blocked
  EXPECT_TRUE(seen.hasOk);
  EXPECT_FALSE(seen.hasCancel);
  EXPECT_TRUE(seen.hasIcon);
  EXPECT_NE(seen.title, "");  // the system's default caption
  EXPECT_TRUE(IsWindowEnabled(otherWindow));
}

TEST_F(CalcGwMessageBoxes, BoxWithAnOwnerReturnsTheButtonPressed) {
  answer = IDCANCEL;
  EXPECT_EQ(gwmessagebox(owner, "Continue?", MB_OKCANCEL), IDCANCEL);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_TRUE(seen.hasCancel);
  EXPECT_FALSE(seen.hasIcon);
}

TEST_F(CalcGwMessageBoxes, FormattedInfoBoxIsCutToItsBuffer) {
  EXPECT_EQ(gwinfoboxf(nullptr, "Duplicate mainrecord\r\nin product %s", "AB-*"), IDOK);
  EXPECT_EQ(seen.text, "Duplicate mainrecord\r\nin product AB-*");
  const std::string long_text(700, 'w');
  EXPECT_EQ(gwinfoboxf(nullptr, "%s", long_text.c_str()), IDOK);
  EXPECT_EQ(seen.text, std::string(511, 'w'));
}

TEST_F(CalcGwMessageBoxes, FocusGoesBackWhereItWas) {
  HWND window = MakeWindow("focus", WS_OVERLAPPEDWINDOW | WS_VISIBLE);
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 20, window, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
  SetActiveWindow(window);
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  gwinfobox(nullptr, "focus");
  EXPECT_EQ(GetFocus(), edit);
  DestroyWindow(window);
}

TEST_F(CalcGwMessageBoxes, WarningsShowOnlyWhenTheModeAsks) {
  struct Case {
    short mode;
    bool withOwner;
    int boxes;
    short result;
  };
  const Case cases[] = {{0, false, 0, 0}, {0, true, 0, 0}, {1, true, 1, IDOK}, {1, false, 1, IDOK}, {-1, false, 1, IDOK}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.withOwner ? " owned" : ""));
    seen = SeenBox();
    zvca_setwarningmode(c.withOwner ? owner : nullptr, c.mode);
    EXPECT_EQ(zvca_msg("Airflow outside the limits"), c.result);
    EXPECT_EQ(seen.count, c.boxes);
    if (c.boxes) {
      EXPECT_EQ(seen.text, "Airflow outside the limits");
      EXPECT_EQ(seen.owner, c.withOwner ? owner : nullptr);
      EXPECT_TRUE(seen.hasIcon);
    }
  }
}
