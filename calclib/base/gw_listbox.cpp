// List and combo box messages through SendDlgItemMessageA.
#include "gw_listbox.h"

namespace {
constexpr int kLargestIndex = 99999999;

// Shared by list and combo boxes. A negative index asks the control for its current selection, and
// a selection message result of -1 (no selection) ends with -1.
int GetItemText(HWND dialog, int id, int index, char* text, UINT getSelection, UINT getText) {
  // Clearing first leaves the buffer empty on every -1 return.
  if (text) text[0] = 0;
  if (index < 0) {
    index = static_cast<int>(SendDlgItemMessageA(dialog, id, getSelection, 0, 0));
    if (index < 0) return -1;
  }
  if (index > kLargestIndex) return -1;
  // The result of the text message is not checked; the index is returned even when no text was
  // copied.
  if (text) SendDlgItemMessageA(dialog, id, getText, index, reinterpret_cast<LPARAM>(text));
  return index;
}
}  // namespace

void gwlistbox_reset(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, LB_RESETCONTENT, 0, 0); }

void gwlistbox_addstring(HWND dialog, int id, const char* text) {
  SendDlgItemMessageA(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

int gwlistbox_setcursel(HWND dialog, int id, int index) {
  // The message result comes back unchanged, -1 (LB_ERR) included.
  return static_cast<int>(SendDlgItemMessageA(dialog, id, LB_SETCURSEL, index, 0));
}

int gwlistbox_gettext(HWND dialog, int id, int index, char* text) {
  return GetItemText(dialog, id, index, text, LB_GETCURSEL, LB_GETTEXT);
}

void gwcombo_reset(HWND dialog, int id) { SendDlgItemMessageA(dialog, id, CB_RESETCONTENT, 0, 0); }

void gwcombo_addstring(HWND dialog, int id, const char* text) {
  SendDlgItemMessageA(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

int gwcombo_gettext(HWND dialog, int id, int index, char* text) {
  // Same path as the list box, with the combo box selection and item text messages.
  return GetItemText(dialog, id, index, text, CB_GETCURSEL, CB_GETLBTEXT);
}
