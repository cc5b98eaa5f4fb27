// The main window: a real top-level window (hidden unless the host shows it) that
// owns the modules' dialogs and message boxes. Made on first use, on that thread.
#include "acstubInternal.h"

namespace {
HWND g_mainWindow = nullptr;

LRESULT CALLBACK MainWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_CLOSE) return 0;  // the host ends, not the window
  return DefWindowProcW(wnd, msg, wp, lp);
}
}  // namespace

HWND adsw_acadMainWnd() {
  if (g_mainWindow && IsWindow(g_mainWindow)) return g_mainWindow;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = MainWindowProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
  wc.hbrBackground = (HBRUSH)(COLOR_APPWORKSPACE + 1);
  wc.lpszClassName = L"AcstubMainWindow";
  RegisterClassExW(&wc);  // fails harmlessly when already registered
  g_mainWindow = CreateWindowExW(0, wc.lpszClassName, L"Stand-in AutoCAD", WS_OVERLAPPEDWINDOW, 100, 100, 800,
                                 600, nullptr, nullptr, instance, nullptr);
  return g_mainWindow;
}
