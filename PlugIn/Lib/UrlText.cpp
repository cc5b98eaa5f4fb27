/*
 * Encodes and decodes byte by byte into a std::string; a null text gives an empty result.
 */
#include "UrlText.h"

#include <ctype.h>

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::string UrlEncode(const char* text) {
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  if (!text) return out;
  // Bytes are read as unsigned, so c >> 4 stays within 0..15 even for bytes above 127; for
  // example, 0xE9 becomes "%e9".
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    unsigned char c = *p;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      out += static_cast<char>(c);
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string UrlDecode(const char* text) {
  std::string out;
  if (!text) return out;
  for (const char* p = text; *p; ++p) {
    int high, low;
    // A terminator at p[1] makes HexValue fail, so p[2] is never read past the end; "%4" stays as
    // it is.
    if (*p == '%' && (high = HexValue(p[1])) >= 0 && (low = HexValue(p[2])) >= 0) {
      out += static_cast<char>(high * 16 + low);
      p += 2;
    } else {
      out += *p;
    }
  }
  return out;
}
