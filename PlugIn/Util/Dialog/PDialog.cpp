/*
 * Message handling goes first to the control bindings in the order they were added. Only when all
 * of them return 0 does the base handle close, tooltip text requests, help, initialisation and
 * commands itself. The dialog owns its bindings, one background brush that is rebuilt when the
 * colour changes, and the tooltip window made on WM_INITDIALOG. AddControl registers tooltips with
 * that window, so bindings with tooltip texts are added after the base has seen WM_INITDIALOG.
 * SetHandle must also come first, so that tools name the dialog.
 */
#include "PDialog.h"

#include "Dbg.h"
#include "PDialogInstance.h"

#include <commctrl.h>

namespace {

// Reports under the member's full name.
void Report(const char* message, const char* function, int line) {
  // The caller passes its function name and line; a DBG_BREAK answer from DbgError stops in an
  // attached debugger.
  if (DbgError(message, __FILE__, line, function) & DBG_BREAK) DbgBreakIfDebugged();
}

// The tooltip registration record of one control (72 bytes on x64).
TOOLINFOA ToolInfo(HWND dialog, HWND control) {
  // A different size, under other packing or another target, stops the build instead of sending a
  // mismatched record.
  static_assert(sizeof(TOOLINFOA) == 72, "TOOLINFOA must be the 72-byte record");
  TOOLINFOA info = {};
  info.cbSize = sizeof info;
  // With TTF_IDISHWND, uId is the control's window handle, which OnMessage matches against idFrom.
  // With LPSTR_TEXTCALLBACKA, the text is requested through TTN_GETDISPINFOA each time it is
  // shown.
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = dialog;
  info.uId = reinterpret_cast<UINT_PTR>(control);
  info.lpszText = LPSTR_TEXTCALLBACKA;
  return info;
}

}  // namespace

PDialog::PDialog()
    : ToolTip(nullptr), BackgroundBrush(nullptr), BackgroundColor(0), Window(nullptr) {}

PDialog::~PDialog() {
  // The controls go before the tooltip window, so their TTM_DELTOOLA messages still reach a live
  // window.
  RemoveAllControls();
  if (BackgroundBrush) DeleteObject(BackgroundBrush);
  BackgroundBrush = nullptr;
  if (ToolTip) DestroyWindow(ToolTip);
  ToolTip = nullptr;
  Window = nullptr;
}

int PDialog::SetHandle(HWND window) {
  if (!window) {
    Report("Dialog handle is NULL", "PDialog::SetHandle", __LINE__);
    return -1;
  }
  Window = window;
  return 0;
}

int PDialog::AddControl(PDialogControl* control) {
  if (!control) {
    Report("Wrong parameter _Control is NULL", "PDialog::AddControl", __LINE__);
    return -1;
  }
  if (control->HasToolTip()) {
    TOOLINFOA info = ToolInfo(Window, control->GetHandle());
    SendMessageA(ToolTip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&info));
  }
  control->SetOwner(this);
  Controls.push_back(control);
  return 0;
}

void PDialog::RemoveAllControls() {
  for (PDialogControl* control : Controls) {
    if (control->HasToolTip()) {
      TOOLINFOA info = ToolInfo(Window, control->GetHandle());
      SendMessageA(ToolTip, TTM_DELTOOLA, 0, reinterpret_cast<LPARAM>(&info));
    }
    // The binding is deleted here; pointers obtained from FindControl are invalid afterwards.
    delete control;
  }
  Controls.clear();
}

bool PDialog::HasControl(int id) const { return FindControl(id) != nullptr; }

PDialogControl* PDialog::FindControl(int id) const {
  for (PDialogControl* control : Controls)
    if (GetDlgCtrlID(control->GetHandle()) == id) return control;
  return nullptr;
}

HBRUSH PDialog::OnCtlColor(HDC dc, COLORREF textColor, COLORREF backgroundColor) {
  SetBkMode(dc, TRANSPARENT);
  // The value (COLORREF)-1 is no RGB colour, so it serves as the request for the system colour.
  if (textColor == static_cast<COLORREF>(-1)) textColor = GetSysColor(COLOR_BTNTEXT);
  if (backgroundColor == static_cast<COLORREF>(-1)) backgroundColor = GetSysColor(COLOR_BTNFACE);
  SetTextColor(dc, textColor);
  SetBkColor(dc, backgroundColor);
  // The brush stays owned by the dialog: repeated calls with the same background return the same
  // brush, and only a new colour deletes it and makes another.
  if (BackgroundBrush && BackgroundColor == backgroundColor) return BackgroundBrush;
  if (BackgroundBrush) DeleteObject(BackgroundBrush);
  LOGBRUSH brush = {BS_SOLID, backgroundColor, 0};
  BackgroundBrush = CreateBrushIndirect(&brush);
  BackgroundColor = backgroundColor;
  return BackgroundBrush;
}

void PDialog::CreateToolTip() {
  InitCommonControls();
  ToolTip = CreateWindowExA(0, "tooltips_class32", nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window, nullptr,
                            PDialogInstance(), nullptr);
}

INT_PTR PDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  for (PDialogControl* control : Controls) {
    INT_PTR result = control->OnMessage(message, wParam, lParam);
    // A binding earlier in the list can take a message before later bindings and the base see it.
    if (result) return result;
  }
  switch (message) {
    case WM_CLOSE:
      // Ends nothing by itself: the default close handling sends the Cancel
      // command with the Cancel button's window.
      PostMessageA(Window, WM_COMMAND, IDCANCEL, 0);
      return 0;
    case WM_NOTIFY: {
      NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
      if (header && header->code == TTN_GETDISPINFOA) {
        for (PDialogControl* control : Controls) {
          if (reinterpret_cast<UINT_PTR>(control->GetHandle()) == header->idFrom && control->HasToolTip()) {
            // The pointer refers to the binding's own string, so it stays valid while the binding
            // lives and its text is unchanged.
            reinterpret_cast<NMTTDISPINFOA*>(lParam)->lpszText = const_cast<char*>(control->GetToolTipText().c_str());
            break;
          }
        }
      }
      return 0;
    }
    case WM_HELP:
      // Returning 1 marks the message as handled for the dialog manager.
      return 1;
    case WM_INITDIALOG:
      CreateToolTip();
      return 0;
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    default:
      return 0;
  }
}

INT_PTR PDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  HWND from = reinterpret_cast<HWND>(lParam);
  // An IDOK command without a sending window, or from a window other than the OK binding's, leaves
  // the dialog open, and so does an Update result other than 0.
  if (id == IDOK) {
    PDialogControl* ok = FindControl(IDOK);
    if (from && ok && ok->GetHandle() == from && Update(true, true, true, false) == 0) EndDialog(Window, 1);
    return 0;
  }
  if (id == IDCANCEL || id == IDCLOSE) {
    PDialogControl* close = FindControl(IDCLOSE);
    PDialogControl* cancel = FindControl(IDCANCEL);
    // Close and Cancel end the dialog with the same result 2.
    if (from && ((close && close->GetHandle() == from) || (cancel && cancel->GetHandle() == from)))
      EndDialog(Window, 2);
    return 0;
  }
  // For edit notifications the low word is the edit's id. Returning 1 here stops a derived dialog
  // from handling the same notification.
  if (code == EN_SETFOCUS) {
    PDialogControl* edit = FindControl(id);
    if (!edit) return 0;
    SetFocus(edit->GetHandle());
    SendMessageA(edit->GetHandle(), EM_SETSEL, 0, -1);
    return 1;
  }
  return 0;
}

int PDialog::ToDialog(int id) {
  if (!Window) {
    Report("Dialog handle is NULL", "PDialog::ToDialog", __LINE__);
    return -1;
  }
  if (!Title.empty()) SendMessageA(Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Title.c_str()));
  for (PDialogControl* control : Controls) {
    // With an id of 0 or more, only the first binding of that control id is shown and the loop
    // stops.
    if (id >= 0 && control->GetId() != id) continue;
    control->ToDialog();
    if (id >= 0) break;
  }
  return 0;
}

int PDialog::FromDialog(int id) {
  for (PDialogControl* control : Controls) {
    // Unlike ToDialog, no window is required here; each binding reads its own control.
    if (id >= 0 && control->GetId() != id) continue;
    control->FromDialog();
    if (id >= 0) break;
  }
  return 0;
}
