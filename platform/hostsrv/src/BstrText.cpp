/*
 * Converts between COM BSTRs and UTF-8 strings, measuring with one conversion call and filling a
 * buffer of exactly that size with a second.
 */
#include "BstrText.h"

#include <wchar.h>

TextArg TextOf(BSTR text) {
  TextArg arg;
  if (!text) return arg;
  arg.comLength = SysStringLen(text);
  // wcsnlen stops at the first zero within the COM length, so a counted terminator or anything
  // after it is dropped.
  int length = (int)wcsnlen(text, arg.comLength);
  if (length == 0) return arg;
  int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  arg.text.assign((size_t)n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, &arg.text[0], n, nullptr, nullptr);
  return arg;
}

BSTR NewBstr(const std::string& utf8) {
  int n = utf8.empty() ? 0 : MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
  // Allocates n characters, filled by the conversion below. Empty text gives an empty COM string,
  // not NULL.
  BSTR text = SysAllocStringLen(nullptr, (UINT)n);
  if (text && n) MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), text, n);
  return text;
}
