/*
 * Routes each dialog message to the object given as the creation parameter.
 */
#include "ProductDialogProcedure.h"

#include "PDialog.h"

INT_PTR CALLBACK ProductDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  PDialog* dialog = nullptr;
  if (message == WM_INITDIALOG) {
    // Later messages read the object back from DWLP_USER, and SetHandle gives it the window before
    // its first OnMessage.
    SetWindowLongPtrA(window, DWLP_USER, lParam);
    dialog = reinterpret_cast<PDialog*>(lParam);
    if (dialog) dialog->SetHandle(window);
  } else {
    dialog = reinterpret_cast<PDialog*>(GetWindowLongPtrA(window, DWLP_USER));
  }
  // Messages that come before WM_INITDIALOG have no object yet.
  return dialog ? dialog->OnMessage(message, wParam, lParam) : 0;
}
