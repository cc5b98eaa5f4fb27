#include "StringConv.h"

#include <acad/AcDbHandle.h>

#include <string.h>
#include <wchar.h>

namespace {
// Bytes the first count wide characters of text take in codePage (0 on failure).
int NarrowLength(const wchar_t* text, int count, UINT codePage) {
  if (count == 0) return 0;
  return WideCharToMultiByte(codePage, 0, text, count, NULL, 0, NULL, NULL);
}

// The longest prefix of text (in wide characters) whose conversion takes at
// most room bytes; a surrogate pair is never split.
int FittingPrefix(const wchar_t* text, int length, int room, UINT codePage) {
  int low = 0, high = length;
  while (low < high) {
    int mid = low + (high - low + 1) / 2;
    int bytes = NarrowLength(text, mid, codePage);
    if (bytes > 0 && bytes <= room) low = mid;
    else high = mid - 1;
  }
  if (low > 0 && IS_HIGH_SURROGATE(text[low - 1])) --low;
  return low;
}
}  // namespace

BSTR StringToBstr(const char* text, UINT codePage) {
  if (!text) return NULL;
  size_t bytes = strlen(text);
  if (bytes >= 0x7FFFFFFF) return NULL;
  UINT length = (UINT)bytes + 1;
  BSTR bstr = SysAllocStringLen(NULL, length);
  if (!bstr) return NULL;
  wmemset(bstr, L'\0', length);
  if (MultiByteToWideChar(codePage, 0, text, -1, bstr, (int)length) == 0) {
    SysFreeString(bstr);
    return NULL;
  }
  return bstr;
}

char* WideToString(const wchar_t* text, char* buffer, int bufferSize, UINT codePage) {
  if (!text || !buffer || bufferSize < 2) return NULL;
  int room = bufferSize - 1;  // bytes this function may write
  if (WideCharToMultiByte(codePage, 0, text, -1, buffer, room, NULL, NULL) > 0) return buffer;
  // Too long (or not convertible): the longest whole-character prefix that
  // leaves room for the terminator.
  size_t fullLength = wcslen(text);
  int length = fullLength > 0x7FFFFFFF ? 0x7FFFFFFF : (int)fullLength;
  int count = FittingPrefix(text, length, room - 1, codePage);
  int written = count > 0 ? WideCharToMultiByte(codePage, 0, text, count, buffer, room - 1, NULL, NULL) : 0;
  buffer[written > 0 ? written : 0] = '\0';
  return buffer;
}

char* WideToAnsi(const wchar_t* text, char* buffer, int bufferSize) {
  return WideToString(text, buffer, bufferSize - 1, CP_ACP);
}

char* HandleToString(const AcDbHandle& handle, char* buffer, int bufferSize) {
  if (!buffer || bufferSize <= 0) return NULL;
  buffer[0] = '\0';
  ACHAR hex[300] = L"";
  handle.getIntoAsciiBuffer(hex, sizeof(hex) / sizeof(hex[0]));
  return WideToAnsi(hex, buffer, bufferSize);
}
