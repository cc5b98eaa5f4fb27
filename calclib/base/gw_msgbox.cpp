// Message boxes that block the caller's windows and give the focus back.
#include "gw_msgbox.h"

#include <stdarg.h>
#include <stdio.h>

// The focus is read before the box opens so it can be put back on the same window after the box
// closes.
int gwmessagebox(HWND owner, const char* text, unsigned int flags) {
  HWND focus = GetFocus();
  // With no owner, task-modal makes the box disable the calling thread's top-level windows while
  // it is open.
  if (!owner) flags |= MB_TASKMODAL;
  // A null caption gives the system's default caption; a null text shows as an empty box.
  int result = MessageBoxA(owner, text ? text : "", nullptr, flags);
  if (GetFocus() != focus) SetFocus(focus);
  return result;
}

int gwinfobox(HWND owner, const char* text) {
  return gwmessagebox(owner, text, MB_ICONINFORMATION);
}

int gwinfoboxf(HWND owner, const char* format, ...) {
  char text[512] = "";
  if (format) {
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
  }
  return gwinfobox(owner, text);
}
