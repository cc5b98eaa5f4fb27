// Finding the modal window a user would see on top, telling its kind, and
// describing its controls.
#include "uidriver.h"

#include "UiWindowParts.h"

#include <commctrl.h>

#include <cstring>

namespace uidriver {
namespace {

// The id of a message box's text (Windows and Wine alike).
const int kMessageBoxTextId = 0xFFFF;
std::string TextOf(HWND window) {
  // The length is asked for first, and the buffer has room for the terminator. The string is then
  // cut to the count WM_GETTEXT reports, so text that shrank in between leaves no trailing NULs.
  int length = static_cast<int>(SendMessageA(window, WM_GETTEXTLENGTH, 0, 0));
  if (length <= 0) return {};
  std::string text(static_cast<size_t>(length) + 1, '\0');
  int got = static_cast<int>(SendMessageA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(&text[0])));
  text.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return text;
}

// The texts of a combo or list box's items (getLength/getText are the
// CB_ or LB_ messages).
void ReadItems(HWND box, UINT getCount, UINT getLength, UINT getText, UINT getSel, ControlState& state) {
  // A failing count (a negative error value) reads no items. An item whose length query fails
  // still gets a one-byte buffer and ends up empty.
  int count = static_cast<int>(SendMessageA(box, getCount, 0, 0));
  for (int i = 0; i < count; ++i) {
    int length = static_cast<int>(SendMessageA(box, getLength, i, 0));
    std::string item(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
    int got = static_cast<int>(SendMessageA(box, getText, i, reinterpret_cast<LPARAM>(&item[0])));
    item.resize(got > 0 ? static_cast<size_t>(got) : 0);
    state.items.push_back(item);
  }
  // This stores whatever the selection query returns, which is -1 when nothing is selected.
  state.selected = static_cast<int>(SendMessageA(box, getSel, 0, 0));
}

// "#32770" is the window class of dialogs, which includes message boxes and the common file
// dialogs.
bool IsDialogClass(HWND window) { return ClassOf(window) == "#32770"; }

struct TopSearch {
  HWND found = nullptr;
};

BOOL CALLBACK TakeFirstModal(HWND window, LPARAM param) {
  TopSearch* search = reinterpret_cast<TopSearch*>(param);
  // Returning FALSE stops the enumeration at the first visible, enabled dialog-class window.
  if (IsWindowVisible(window) && IsWindowEnabled(window) && IsDialogClass(window)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

const char* WindowKindName(WindowKind kind) {
  switch (kind) {
    case WindowKind::Dialog: return "dialog";
    case WindowKind::FileDialog: return "file dialog";
    case WindowKind::MsgBox: return "message box";
  }
  // Reached only for a value outside the enum.
  return "?";
}

const ControlState* WindowRecord::Find(int id) const {
  for (const ControlState& c : controls)
    if (c.id == id) return &c;
  return nullptr;
}

std::string ClassOf(HWND window) {
  char name[128] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

HWND TopmostModalWindow() {
  // Top-level windows come in Z order; an owner that runs a modal window is
  // disabled, so the first enabled one is the innermost modal window.
  TopSearch search;
  // Only the calling thread's windows are searched.
  EnumThreadWindows(GetCurrentThreadId(), TakeFirstModal, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

WindowKind ClassifyWindow(HWND window) {
  // The file name field is checked first. Next, a Static control with the message box text id
  // makes a message box. Anything else counts as a plain dialog.
  if (GetDlgItem(window, kFileNameCombo) || GetDlgItem(window, kFileNameEdit)) return WindowKind::FileDialog;
  HWND text = GetDlgItem(window, kMessageBoxTextId);
  if (text && ClassOf(text) == "Static") return WindowKind::MsgBox;
  return WindowKind::Dialog;
}

WindowRecord DescribeWindow(HWND window) {
  WindowRecord record;
  record.kind = ClassifyWindow(window);
  record.title = TextOf(window);
  if (record.kind == WindowKind::MsgBox) record.message = TextOf(GetDlgItem(window, kMessageBoxTextId));
  // Only direct children are listed, in Z order. Controls nested inside a child container are not
  // described.
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    ControlState state;
    state.id = GetDlgCtrlID(child);
    state.className = ClassOf(child);
    state.text = TextOf(child);
    state.enabled = IsWindowEnabled(child) != FALSE;
    state.visible = IsWindowVisible(child) != FALSE;
    LONG style = GetWindowLongA(child, GWL_STYLE);
    // Class names compare case-insensitively. The check state is read only for check boxes and
    // radio buttons.
    if (_stricmp(state.className.c_str(), "Button") == 0) {
      LONG type = style & BS_TYPEMASK;
      if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE ||
          type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON)
        state.check = static_cast<int>(SendMessageA(child, BM_GETCHECK, 0, 0));
    } else if (_stricmp(state.className.c_str(), "Edit") == 0) {
      state.readOnly = (style & ES_READONLY) != 0;
    } else if (_stricmp(state.className.c_str(), "ComboBox") == 0) {
      ReadItems(child, CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL, state);
    } else if (_stricmp(state.className.c_str(), "ListBox") == 0) {
      ReadItems(child, LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, state);
    }
    record.controls.push_back(state);
  }
  return record;
}

}  // namespace uidriver
