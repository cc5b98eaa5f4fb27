/*
 * The base binding only applies its state to the control: read-only for -1, disabled for -2,
 * hidden for -3, otherwise editable, enabled and shown. Reading back and message handling do
 * nothing here.
 */
#include "PDialogControl.h"

PDialogControl::PDialogControl(HWND window, int state, const char* toolTipText)
    : Window(window), Owner(nullptr), State(state), ToolTipText(toolTipText ? toolTipText : "") {}

PDialogControl::~PDialogControl() = default;

int PDialogControl::ToDialog() {
  // Only edit controls act on EM_SETREADONLY.
  SendMessageA(Window, EM_SETREADONLY, State == PDC_STATE_READONLY, 0);
  EnableWindow(Window, State != PDC_STATE_DISABLED);
  ShowWindow(Window, State == PDC_STATE_HIDDEN ? SW_HIDE : SW_SHOW);
  return 0;
}

int PDialogControl::FromDialog() { return 0; }

INT_PTR PDialogControl::OnMessage(UINT, WPARAM, LPARAM) { return 0; }
