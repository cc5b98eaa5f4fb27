// Binds a date picker to a text "day.month.year" in a buffer of the caller.
#pragma once
#include "PDialogControl.h"

class PDialogControlDate : public PDialogControl {
 public:
  PDialogControlDate(HWND window, int state, const char* toolTipText, char* buffer, int size);
  // Reads day, month and year with any one character between them
  // ("3.11.2024", "03/11/2024"); an empty text leaves the picker as it is.
  int ToDialog() override;
  // Writes the picker's date as "%d.%d.%d" (at most size - 1 characters) when
  // the picker holds a valid date.
  int FromDialog() override;

 protected:
  char* Buffer;
  int Size;
};
