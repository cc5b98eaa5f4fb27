// Message boxes of the calculation library: no caption of their own, and
// task-modal when they have no owner.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

// MessageBoxA with the system's default caption; the keyboard focus goes back
// where it was. Returns the button pressed.
int gwmessagebox(HWND owner, const char* text, unsigned int flags);
// gwmessagebox with an information icon and one OK button.
int gwinfobox(HWND owner, const char* text);
// printf-formats into 512 characters (longer texts are cut), then gwinfobox.
int gwinfoboxf(HWND owner, const char* format, ...);

#ifdef __cplusplus
}
#endif
