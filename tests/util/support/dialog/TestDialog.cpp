/*
 * Runs the test template through PDialog, with bindings, post-init actions and Update's result
 * supplied by the test's function objects. On WM_INITDIALOG, Procedure stores the object pointer
 * from the create parameter in DWLP_USER and forwards every message to OnMessage. OnMessage logs
 * each WM_COMMAND before PDialog sees it, and Update counts its calls.
 */
#include "TestDialog.h"

#include "PDialogInstance.h"

int TestDialog::InitControls() {
  RemoveAllControls();
  if (bind) bind(*this);
  return 0;
}

int TestDialog::Update(bool, bool, bool, bool) {
  ++updateCalls;
  if (update) return update(*this);
  // This is the fallback when the test gives no update function: FromDialog(-1) takes the values
  // back from the controls, and 0 is returned.
  FromDialog(-1);
  return 0;
}

INT_PTR TestDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Logged before the base handler, so commands it consumes are still recorded. When lParam is
  // zero, as for a menu or accelerator, fromId is 0.
  if (message == WM_COMMAND)
    commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam),
                        lParam ? GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) : 0});
  INT_PTR result = PDialog::OnMessage(message, wParam, lParam);
  if (result) return result;
  // Runs only if PDialog left WM_INITDIALOG unhandled: the bindings come first, then ToDialog
  // fills the controls, then onInit. Returning TRUE lets Windows set the default focus.
  if (message == WM_INITDIALOG) {
    InitControls();
    ToDialog(-1);
    if (onInit) onInit(*this);
    return TRUE;
  }
  return 0;
}

INT_PTR TestDialog::Run(HWND owner) {
  return DialogBoxParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_PDIALOG_TEST), owner, Procedure,
                         reinterpret_cast<LPARAM>(this));
}

HWND TestDialog::CreateModeless() {
  return CreateDialogParamA(PDialogInstance(), MAKEINTRESOURCEA(IDD_PDIALOG_TEST), nullptr, Procedure,
                            reinterpret_cast<LPARAM>(this));
}

int TestDialog::CountCommands(int id, int code) const {
  int count = 0;
  for (const Command& c : commands)
    if (c.id == id && c.code == code) ++count;
  return count;
}

int TestDialog::IndexOf(int id, int code) const {
  for (size_t i = 0; i < commands.size(); ++i)
    if (commands[i].id == id && commands[i].code == code) return static_cast<int>(i);
  return -1;
}

INT_PTR CALLBACK TestDialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages that arrive before WM_INITDIALOG find no pointer in DWLP_USER yet and get 0.
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    reinterpret_cast<TestDialog*>(lParam)->SetHandle(window);
  }
  TestDialog* dialog = reinterpret_cast<TestDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  return dialog ? dialog->OnMessage(message, wParam, lParam) : 0;
}
