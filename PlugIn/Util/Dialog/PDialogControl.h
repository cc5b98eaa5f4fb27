// Binding of one dialog control to a program variable. ToDialog shows the
// variable in the control (after applying the binding's state), FromDialog
// stores the control's content back. The kinds are in PDialogControls.h.
#pragma once
#include <windows.h>

#include <string>

class PDialog;

// Binding states; any other value behaves as normal.
#define PDC_STATE_NORMAL 1
#define PDC_STATE_READONLY -1
#define PDC_STATE_DISABLED -2
#define PDC_STATE_HIDDEN -3

class PDialogControl {
 public:
  // toolTipText: NULL or empty for none.
  PDialogControl(HWND window, int state, const char* toolTipText);
  virtual ~PDialogControl();
  PDialogControl(const PDialogControl&) = delete;
  PDialogControl& operator=(const PDialogControl&) = delete;

  // Applies the state: read-only for -1, disabled for -2, hidden for -3. Returns 0.
  virtual int ToDialog();
  // Nothing to read back for the base. Returns 0.
  virtual int FromDialog();
  // A non-zero result ends the dialog's own handling of the message.
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  int GetId() const { return GetDlgCtrlID(Window); }
  HWND GetHandle() const { return Window; }

  PDialog* GetOwner() const { return Owner; }
  void SetOwner(PDialog* owner) { Owner = owner; }
  int GetState() const { return State; }
  void SetState(int state) { State = state; }
  const std::string& GetToolTipText() const { return ToolTipText; }
  bool HasToolTip() const { return !ToolTipText.empty(); }

 protected:
  HWND Window;
  PDialog* Owner;
  int State;
  std::string ToolTipText;
};
