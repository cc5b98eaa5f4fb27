/*
 * Static text and edit bindings. ToDialog pushes the stored text or the caller's buffer into the
 * control, and the edit's FromDialog copies the control's text back into that same buffer.
 */
#include "PDialogControlText.h"

PDialogControlStaticText::PDialogControlStaticText(HWND window, int state, const char* toolTipText,
                                                   const char* text)
    : PDialogControl(window, state, toolTipText), Text(text ? text : "") {}

int PDialogControlStaticText::ToDialog() {
  PDialogControl::ToDialog();
  if (!Text.empty()) SendMessageA(Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
  return 0;
}

PDialogControlTextEdit::PDialogControlTextEdit(HWND window, int state, const char* toolTipText, char* buffer,
                                               int maxLength)
    : PDialogControl(window, state, toolTipText), Buffer(buffer), MaxLength(maxLength) {}

int PDialogControlTextEdit::ToDialog() {
  PDialogControl::ToDialog();
  if (Buffer) SendMessageA(Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Buffer));
  // EM_LIMITTEXT caps what the user can type, so the text read back later fits the buffer.
  if (MaxLength > 0) SendMessageA(Window, EM_LIMITTEXT, MaxLength, 0);
  return 0;
}

int PDialogControlTextEdit::FromDialog() {
  // WM_GETTEXT's count includes the terminating zero, so MaxLength + 1 reads at most MaxLength
  // characters; with no buffer or a limit of 0 the buffer is left as it was.
  if (Buffer && MaxLength > 0)
    SendMessageA(Window, WM_GETTEXT, static_cast<WPARAM>(MaxLength) + 1, reinterpret_cast<LPARAM>(Buffer));
  return 0;
}
