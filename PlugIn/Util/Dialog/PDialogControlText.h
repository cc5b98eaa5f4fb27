// Static text and text edit bindings.
#pragma once
#include "PDialogControl.h"

// Shows a fixed text; reads nothing back.
class PDialogControlStaticText : public PDialogControl {
 public:
  PDialogControlStaticText(HWND window, int state, const char* toolTipText, const char* text);
  // Sets the text when it is not empty.
  int ToDialog() override;

 protected:
  std::string Text;
};

// Binds an edit to a character buffer of the caller that holds at least
// maxLength + 1 characters.
class PDialogControlTextEdit : public PDialogControl {
 public:
  PDialogControlTextEdit(HWND window, int state, const char* toolTipText, char* buffer, int maxLength);
  // Shows the buffer and limits the edit to maxLength characters (when above 0).
  int ToDialog() override;
  // Reads the edit's text into the buffer (at most maxLength characters).
  int FromDialog() override;

 protected:
  char* Buffer;
  int MaxLength;
};
