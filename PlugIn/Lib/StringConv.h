// Conversions between the plug-in's narrow texts (ANSI code page or UTF-8),
// wide texts and COM strings, and the text form of a drawing handle.
#pragma once

#include <windows.h>
#include <oleauto.h>

class AcDbHandle;

// A new COM string holding text converted from codePage, or NULL for no text or
// when the allocation fails. Its COM length is the text's byte count plus one;
// the converted text and its terminator lie inside it. The caller frees it
// with SysFreeString.
BSTR StringToBstr(const char* text, UINT codePage);

// Converts text into buffer in codePage, writing at most bufferSize - 1 bytes.
// A text that does not fit is cut at a whole character and terminated.
// Returns buffer, or NULL when text or buffer is missing or bufferSize < 2.
char* WideToString(const wchar_t* text, char* buffer, int bufferSize, UINT codePage);

// WideToString in the ANSI code page with bufferSize - 1: writes at most
// bufferSize - 2 bytes.
char* WideToAnsi(const wchar_t* text, char* buffer, int bufferSize);

// The handle as upper-case hexadecimal text in buffer (emptied first).
char* HandleToString(const AcDbHandle& handle, char* buffer, int bufferSize);
