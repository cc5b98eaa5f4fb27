/*
 * Each button kind first runs its base's ToDialog: the state, then the image or the text, then the
 * check mark. FromDialog reads only the check state back. The loaded image is held by the
 * binding's PDialogImage member, and the button's text is set only while no image is held.
 */
#include "PDialogControlButton.h"

PDialogControlButton::PDialogControlButton(HWND window, int state, const char* toolTipText, const char* text)
    : PDialogControl(window, state, toolTipText), Text(text ? text : "") {}

int PDialogControlButton::ToDialog() {
  PDialogControl::ToDialog();
  LONG style = GetWindowLongA(Window, GWL_STYLE);
  if (style & (BS_BITMAP | BS_ICON)) {
    bool hadImage = Image.Get() != nullptr;
    // BS_BITMAP takes precedence; a button with only BS_ICON gets an icon.
    UINT type = (style & BS_BITMAP) ? IMAGE_BITMAP : IMAGE_ICON;
    HANDLE image = Image.Load(Text.c_str(), type);
    // Also when the load failed: the button must not keep the released image.
    if (image || hadImage) SendMessageA(Window, BM_SETIMAGE, type, reinterpret_cast<LPARAM>(image));
  }
  // Image.Get() is consulted after the load, so a failed load shows the name as the text.
  if (!Image.Get()) SendMessageA(Window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Text.c_str()));
  return 0;
}

PDialogControlCheckBox::PDialogControlCheckBox(HWND window, int state, const char* toolTipText, const char* text,
                                               char* flag)
    : PDialogControlButton(window, state, toolTipText, text), Flag(flag) {}

int PDialogControlCheckBox::ToDialog() {
  PDialogControlButton::ToDialog();
  if (!Flag) return -1;
  // *Flag != 0 passes 1 or 0, so a stored 5 shows a check mark as a stored 1 does.
  SendMessageA(Window, BM_SETCHECK, *Flag != 0, 0);
  return 0;
}

int PDialogControlCheckBox::FromDialog() {
  if (!Flag) return -1;
  *Flag = SendMessageA(Window, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
  return 0;
}

PDialogControlRadioButton::PDialogControlRadioButton(HWND window, int state, const char* toolTipText,
                                                     const char* text, float ownValue, float* value)
    : PDialogControlButton(window, state, toolTipText, text), Value(value), OwnValue(ownValue) {}

int PDialogControlRadioButton::ToDialog() {
  PDialogControlButton::ToDialog();
  // The comparison is exact: a stored 2.0f checks only the button whose own value is 2.0f.
  SendMessageA(Window, BM_SETCHECK, Value && *Value == OwnValue, 0);
  return 0;
}

int PDialogControlRadioButton::FromDialog() {
  // An unchecked button leaves the shared value alone, so reading a whole group back gives the
  // value of the checked button.
  if (SendMessageA(Window, BM_GETCHECK, 0, 0) == BST_CHECKED && Value) *Value = OwnValue;
  return 0;
}
