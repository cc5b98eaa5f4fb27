/*
 * Enumerates the calling thread's windows and returns the first visible one whose class name is
 * "#32770", stopping the enumeration there; nullptr when none is found.
 */
#include "MessageBoxes.h"

#include <string.h>

namespace calclibtest {
namespace {
BOOL CALLBACK FindBox(HWND window, LPARAM result) {
  char name[32] = {0};
  GetClassNameA(window, name, sizeof name);
  if (strcmp(name, "#32770") == 0 && IsWindowVisible(window)) {
    *reinterpret_cast<HWND*>(result) = window;
    return FALSE;
  }
  return TRUE;
}
}  // namespace

HWND FindThreadMessageBox() {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindBox, reinterpret_cast<LPARAM>(&box));
  return box;
}

}  // namespace calclibtest
