// List and combo boxes of a dialog, addressed by control id.
#pragma once

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

void gwlistbox_reset(HWND dialog, int id);
void gwlistbox_addstring(HWND dialog, int id, const char* text);
// LB_SETCURSEL; the message result.
int gwlistbox_setcursel(HWND dialog, int id, int index);
// Item index (negative: the selection) and, with a buffer, its text; -1 when
// nothing is selected or the index is above 99999999 (the buffer then empty).
// The buffer must hold the longest item text.
int gwlistbox_gettext(HWND dialog, int id, int index, char* text);

void gwcombo_reset(HWND dialog, int id);
void gwcombo_addstring(HWND dialog, int id, const char* text);
// As gwlistbox_gettext, for a combo box.
int gwcombo_gettext(HWND dialog, int id, int index, char* text);

#ifdef __cplusplus
}
#endif
