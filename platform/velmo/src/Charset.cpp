/*
 * Converts stored byte text to UTF-16 with MultiByteToWideChar, choosing the code page from the
 * charset id. Ids other than 1, 6, 7 and 8 map to the ANSI code page.
 */
#include "Charset.h"

#include <windows.h>

namespace velmo {

unsigned codePageOf(int32_t charset) {
  switch (charset) {
    case 1: return CP_UTF8;
    case 6: return 1257;
    case 7: return 1250;
    case 8: return 1251;
    default: return CP_ACP;
  }
}

// Queries the output length first, then converts. An empty input, or one past the int range,
// yields an empty string.
std::wstring toWide(const char* text, size_t length, int32_t charset) {
  if (length == 0 || length > 0x7FFFFFFF) return std::wstring();
  unsigned codePage = codePageOf(charset);
  int n = MultiByteToWideChar(codePage, 0, text, int(length), nullptr, 0);
  if (n <= 0 && codePage != CP_ACP) {  // a code page the system lacks: read it as ANSI
    codePage = CP_ACP;
    n = MultiByteToWideChar(codePage, 0, text, int(length), nullptr, 0);
  }
  if (n <= 0) return std::wstring();
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(codePage, 0, text, int(length), &out[0], n);
  return out;
}

}  // namespace velmo
