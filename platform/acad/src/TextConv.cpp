// Text helpers: UTF-8 and UTF-16, case, bounded formatting.
#include "acstubInternal.h"

#include <windows.h>
#include <stdarg.h>
#include <stdio.h>
#include <wchar.h>
#include <wctype.h>

namespace acstub {
// Measures the UTF-8 length with a first call that has no buffer, then converts into a string of
// exactly that size; empty input returns before any call.
std::string Utf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &out[0], n, nullptr, nullptr);
  return out;
}

// Uses the same two-pass sizing as Utf8, going from UTF-8 to UTF-16.
std::wstring Wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0);
  std::wstring out(n, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), (int)text.size(), &out[0], n);
  return out;
}

std::wstring Upper(std::wstring s) {
  // Maps each wchar_t on its own, so a character made of two UTF-16 units reaches towupper as two
  // separate halves.
  for (auto& c : s) c = (wchar_t)towupper(c);
  return s;
}

ACHAR* CopyText(const ACHAR* text) {
  size_t n = text ? wcslen(text) : 0;
  ACHAR* out = new ACHAR[n + 1];
  if (n) wmemcpy(out, text, n);
  out[n] = 0;
  return out;
}

// Compares through c_str, so each side ends at its first embedded null.
bool SameName(const std::wstring& a, const std::wstring& b) { return _wcsicmp(a.c_str(), b.c_str()) == 0; }

std::string Format(const char* fmt, ...) {
  std::string out(128, '\0');
  for (;;) {
    va_list args;
    va_start(args, fmt);
    // va_start is redone on each pass because vsnprintf uses up the list. n is the full length
    // wanted: a 200-character result returns 200 into 128 bytes, the buffer grows to 201, and the
    // second pass fits and is cut back to 200.
    int n = vsnprintf(&out[0], out.size(), fmt, args);
    va_end(args);
    // A negative result is an encoding error and yields an empty string.
    if (n < 0) return std::string();
    if ((size_t)n < out.size()) {
      out.resize(n);
      return out;
    }
    out.resize((size_t)n + 1);
  }
}
}  // namespace acstub

std::string acstubToUtf8(const std::wstring& text) { return acstub::Utf8(text); }
std::wstring acstubFromUtf8(const std::string& text) { return acstub::Wide(text); }
