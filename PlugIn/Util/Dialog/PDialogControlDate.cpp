/*
 * Binds a date picker to a caller's text buffer of Size bytes holding day, month and year.
 * ToDialog parses that text into the picker, and FromDialog writes the picked date back as
 * "day.month.year".
 */
#include "PDialogControlDate.h"

#include <commctrl.h>

#include <stdio.h>

PDialogControlDate::PDialogControlDate(HWND window, int state, const char* toolTipText, char* buffer, int size)
    : PDialogControl(window, state, toolTipText), Buffer(buffer), Size(size) {}

int PDialogControlDate::ToDialog() {
  PDialogControl::ToDialog();
  // An empty buffer leaves the picker's current date as it is.
  if (!Buffer || !Buffer[0]) return 0;
  // Fields the text does not hold stay 0, which the picker refuses as a date.
  int day = 0, month = 0, year = 0;
  // %*c skips any single separator character, so dots, slashes or dashes between the numbers are
  // read alike.
  sscanf(Buffer, "%d%*c%d%*c%d", &day, &month, &year);
  SYSTEMTIME time = {};
  time.wYear = static_cast<WORD>(year);
  time.wMonth = static_cast<WORD>(month);
  time.wDay = static_cast<WORD>(day);
  SendMessageA(Window, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
  return 0;
}

int PDialogControlDate::FromDialog() {
  if (!Buffer || Size <= 0) return 0;
  SYSTEMTIME time = {};
  // A picker without a valid date leaves the buffer unchanged; snprintf cuts a longer text to Size
  // - 1 characters and ends it with a zero byte.
  if (SendMessageA(Window, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) == GDT_VALID)
    snprintf(Buffer, static_cast<size_t>(Size), "%d.%d.%d", time.wDay, time.wMonth, time.wYear);
  return 0;
}
