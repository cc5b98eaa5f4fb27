/*
 * Centres a window on the screen or on its parent by moving it with SetWindowPos, keeping its size
 * and Z order; a failed GetWindowRect leaves it where it is.
 */
#include "WindowFunctions.h"

namespace {
void MoveTo(HWND window, int x, int y) {
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}
}  // namespace

void CenterWindowOnScreen(HWND window) {
  RECT r;
  if (!GetWindowRect(window, &r)) return;
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  MoveTo(window, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
         (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
}

void CenterWindowOnParent(HWND window) {
  HWND parent = GetParent(window);
  if (!parent) {
    CenterWindowOnScreen(window);
    return;
  }
  RECT r, p;
  if (!GetWindowRect(window, &r) || !GetWindowRect(parent, &p)) return;
  int width = r.right - r.left;
  int height = r.bottom - r.top;
  // Parent centre minus half the window: a parent from x 100 to 900 and a window 200 wide give x =
  // 500 - 100 = 400.
  MoveTo(window, (p.left + p.right) / 2 - width / 2, (p.top + p.bottom) / 2 - height / 2);
}
