// The dialog procedure of the product dialogs: the dialog object (the creation
// parameter of DialogBoxParamA) is kept in the window's DWLP_USER on
// WM_INITDIALOG, and every message goes to its OnMessage.
#pragma once
#include <windows.h>

INT_PTR CALLBACK ProductDialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
