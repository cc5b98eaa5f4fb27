// Command-line printing of the stand-in AutoCAD.
//
// acutPrintf formats like swprintf: with mingw's C++ headers "%s" takes a wide
// string, "%ls" says so explicitly. Everything printed is kept in a transcript
// that tests and the host program read.
#pragma once
#include "acstub_api.h"

extern "C" {
ACSTUB_API int acutPrintf(const ACHAR* format, ...);

// Transcript access for the host and for tests (not part of AutoCAD's interface).
// acstubTranscript copies the transcript so far as UTF-8 into buffer (cut to fit,
// always terminated) and returns its full length in bytes.
ACSTUB_API size_t acstubTranscript(char* buffer, size_t bufferSize);
ACSTUB_API void acstubClearTranscript(void);
// Echo of every printed text to standard output (default on).
ACSTUB_API void acstubEchoTranscript(int on);
}
