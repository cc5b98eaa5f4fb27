// Centring dialogs on the screen and on their owner.
#include "WindowFunctions.h"

#include <gtest/gtest.h>

namespace {

// A plain top-level window of a given size that is destroyed with the holder.
struct TestWindow {
  HWND hwnd = nullptr;
  // hwnd stays null if creation fails; each test asserts on it before use.
  TestWindow(int x, int y, int width, int height, HWND owner = nullptr) {
    hwnd = CreateWindowExA(0, "STATIC", "test", WS_POPUP, x, y, width, height, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
  }
  ~TestWindow() {
    if (hwnd) DestroyWindow(hwnd);
  }
  // GetWindowRect gives screen coordinates, so left and top are the window's position on the
  // screen.
  RECT rect() const {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
  }
};

TEST(CenterWindowOnScreen, MovesWithoutResizing) {
  TestWindow w(3, 4, 301, 201);
  ASSERT_NE(w.hwnd, nullptr);
  CenterWindowOnScreen(w.hwnd);
  RECT r = w.rect();
  // The expected position is (screen width - 301) / 2, with integer division.
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 301) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 201) / 2);
  EXPECT_EQ(r.right - r.left, 301);
  EXPECT_EQ(r.bottom - r.top, 201);
}

TEST(CenterWindowOnParent, CentresOnTheOwner) {
  TestWindow owner(100, 50, 401, 301);  // centre (300, 200) with integer division
  ASSERT_NE(owner.hwnd, nullptr);
  TestWindow w(0, 0, 101, 51, owner.hwnd);
  ASSERT_NE(w.hwnd, nullptr);
  CenterWindowOnParent(w.hwnd);
  RECT r = w.rect();
  // The owner spans 100..501 and 50..351, so its centre is (300, 200). Subtracting the half sizes
  // 50 and 25 puts the window at (250, 175).
  EXPECT_EQ(r.left, (100 + 501) / 2 - 101 / 2);
  EXPECT_EQ(r.top, (50 + 351) / 2 - 51 / 2);
  EXPECT_EQ(r.right - r.left, 101);
  EXPECT_EQ(r.bottom - r.top, 51);
}

TEST(CenterWindowOnParent, WithoutParentCentresOnTheScreen) {
  TestWindow w(0, 0, 200, 100);
  ASSERT_NE(w.hwnd, nullptr);
  // This window has no owner, so it is placed the same way as by CenterWindowOnScreen.
  CenterWindowOnParent(w.hwnd);
  RECT r = w.rect();
  EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 200) / 2);
  EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 100) / 2);
}

}  // namespace
