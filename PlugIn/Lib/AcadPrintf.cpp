#include "AcadPrintf.h"

#include "CommandLineRepeats.h"
#include "TempBstr.h"

#include <acad/acutPrint.h>

#include <stdarg.h>
#include <stdio.h>

namespace {
const size_t kPrintBufferSize = 8192;
}

int AcadPrintf(const char* format, ...) {
  if (!format) return -1;
  char text[kPrintBufferSize];
  va_list args;
  va_start(args, format);
  // Bounded: a longer text is cut at 8191 characters; it never ends the process.
  int length = vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  if (length < 0) text[0] = '\0';
  if (!CommandLineRepeatsLeftOut::ToPrint(text)) return 0;
  TempBstr wide(text);
  if (!wide.Get()) return -1;
  // The formatted text is an argument, never a format: a "%" in it prints as is.
  return acutPrintf(L"%ls", wide.Get());
}
