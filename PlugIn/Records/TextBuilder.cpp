#include "TextBuilder.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#include <vector>

namespace {

// Formats into a buffer that starts at 256 bytes and doubles until the text
// fits. Each try works on its own copy of the arguments. false on an
// encoding error, which no buffer size would cure.
bool FormatText(std::string& result, const char* format, va_list args) {
  size_t size = 256;
  for (;;) {
    std::vector<char> buffer(size + 10);
    va_list copy;
    va_copy(copy, args);
    int n = vsnprintf(buffer.data(), size, format, copy);
    va_end(copy);
    if (n < 0) return false;
    if (static_cast<size_t>(n) < size) {
      result.assign(buffer.data(), static_cast<size_t>(n));
      return true;
    }
    // The formatter said how long the text is: the next size holds it.
    while (size <= static_cast<size_t>(n)) size *= 2;
  }
}

}  // namespace

void AppendText(std::string& out, const char* text) {
  if (!text) return;
  size_t length = out.size() + strlen(text);
  if (out.capacity() < length) out.reserve(length + 1024);
  out += text;
}

void AppendFormat(std::string& out, const char* format, ...) {
  if (!format) return;
  std::string text;
  va_list args;
  va_start(args, format);
  bool ok = FormatText(text, format, args);
  va_end(args);
  if (ok) AppendText(out, text.c_str());
}

std::string FormatXmlEscaped(const char* format, ...) {
  std::string escaped;
  if (!format) return escaped;
  std::string text;
  va_list args;
  va_start(args, format);
  bool ok = FormatText(text, format, args);
  va_end(args);
  if (!ok) return escaped;
  escaped.reserve(text.size() + 16);
  for (char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      case '\'': escaped += "&apos;"; break;
      default: escaped += c; break;
    }
  }
  return escaped;
}

void AppendHex(std::string& out, const void* bytes, size_t count) {
  if (!bytes) return;
  static const char digits[] = "0123456789ABCDEF";
  const unsigned char* p = static_cast<const unsigned char*>(bytes);
  if (out.capacity() < out.size() + 2 * count) out.reserve(out.size() + 2 * count + 1024);
  for (size_t i = 0; i < count; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 0x0F];
  }
}
