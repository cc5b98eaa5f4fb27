// Push button, check box and radio button bindings.
#pragma once
#include "PDialogControl.h"
#include "PDialogImage.h"

// A push button's text, or, for a button with the BS_BITMAP or BS_ICON style,
// the name of its image (a file, else a resource of the plug-in module). When no
// image can be had, the name is shown as the button's text.
class PDialogControlButton : public PDialogControl {
 public:
  PDialogControlButton(HWND window, int state, const char* toolTipText, const char* text);
  int ToDialog() override;

 protected:
  PDialogImage Image;
  std::string Text;
};

// Binds a check box to a one-byte flag: any non-zero value shows the check
// mark; reading back stores 1 or 0.
class PDialogControlCheckBox : public PDialogControlButton {
 public:
  PDialogControlCheckBox(HWND window, int state, const char* toolTipText, const char* text, char* flag);
  // -1 without a flag address.
  int ToDialog() override;
  // -1 without a flag address.
  int FromDialog() override;

 protected:
  char* Flag;
};

// One radio button of a group bound to a shared float: it is checked when the
// value equals its own value exactly, and when checked it stores its own value.
class PDialogControlRadioButton : public PDialogControlButton {
 public:
  PDialogControlRadioButton(HWND window, int state, const char* toolTipText, const char* text, float ownValue,
                            float* value);
  int ToDialog() override;
  int FromDialog() override;

 protected:
  float* Value;
  float OwnValue;
};
