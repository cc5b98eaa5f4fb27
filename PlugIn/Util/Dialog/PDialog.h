// Base of the application's modal dialogs. A dialog owns a list of control
// bindings (PDialogControls.h), each tying a control of the dialog template to a
// program variable: ToDialog writes the variables into the controls,
// FromDialog reads them back. The base gives every control with a tooltip text
// its tooltip, ends the dialog on its registered OK or Cancel button, selects
// the whole text of an edit that gets the focus, and keeps the dialog's title.
//
// The dialog procedure of each dialog stores the object (the creation
// parameter) in DWLP_USER on WM_INITDIALOG, calls SetHandle, and returns
// OnMessage's result for every message. A dialog's own OnMessage calls the base
// first and handles a message itself only when the base returned 0.
#pragma once
#include "PDialogControl.h"

#include <windows.h>

#include <string>
#include <vector>

class PDialog {
 public:
  PDialog();
  // Deletes the controls and the brush, destroys the tooltip window.
  virtual ~PDialog();
  PDialog(const PDialog&) = delete;
  PDialog& operator=(const PDialog&) = delete;

  // Offers the message to each control in order (the first non-zero result is
  // returned), then: WM_CLOSE posts a Cancel command without a control window;
  // TTN_GETDISPINFOA gives the control's tooltip text; WM_HELP is swallowed (1);
  // WM_INITDIALOG creates the tooltip window; WM_COMMAND ends the dialog with 1
  // for the registered OK button (when Update accepts) and with 2 for the
  // registered Cancel button or button 8, and selects an edit's text on
  // EN_SETFOCUS (1).
  virtual INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // Sets the title (when not empty) and shows the controls of that id (the
  // first match only), or all of them for a negative id. -1 without a window.
  virtual int ToDialog(int id = -1);
  // Reads the controls of that id back (the first match only), or all of them
  // for a negative id. Returns 0.
  virtual int FromDialog(int id = -1);
  // Rebuilds the binding list: RemoveAllControls, then AddControl per binding.
  virtual int InitControls() = 0;
  // Reads, checks and redisplays the values; 0 accepts the dialog.
  virtual int Update(bool flag1, bool flag2, bool flag3, bool flag4) = 0;

  // 0, or -1 (reported) for a missing window.
  int SetHandle(HWND window);
  HWND GetHandle() const { return Window; }
  HWND GetItem(int id) const { return GetDlgItem(Window, id); }
  HWND GetToolTip() const { return ToolTip; }

  // Takes ownership of the control and registers its tooltip text, if any.
  // 0, or -1 (reported) for a missing control.
  int AddControl(PDialogControl* control);
  // Unregisters the tooltips and deletes every control.
  void RemoveAllControls();
  bool HasControl(int id) const;
  PDialogControl* FindControl(int id) const;
  size_t ControlCount() const { return Controls.size(); }

  // Colours a control's device context and returns the matching brush. A colour
  // of (COLORREF)-1 takes the system's button text or face colour.
  HBRUSH OnCtlColor(HDC dc, COLORREF textColor, COLORREF backgroundColor);

  void SetTitle(const std::string& title) { Title = title; }
  const std::string& GetTitle() const { return Title; }

 protected:
  HWND ToolTip;
  HBRUSH BackgroundBrush;
  COLORREF BackgroundColor;
  std::vector<PDialogControl*> Controls;
  HWND Window;
  std::string Title;

 private:
  INT_PTR OnCommand(WPARAM wParam, LPARAM lParam);
  void CreateToolTip();
};
