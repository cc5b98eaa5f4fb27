// Formatted printing on AutoCAD's command line.
#pragma once

// Formats printf-style (at most 8191 characters; a longer text is cut),
// converts from the ANSI code page and prints the text as it is. Nothing is
// added: callers put their own newlines into the format. Returns what
// acutPrintf returns, or -1 when the text could not be converted; 0 for a
// repeat left out (CommandLineRepeats.h).
int AcadPrintf(const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(gnu_printf, 1, 2)))
#endif
    ;
