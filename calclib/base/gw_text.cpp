// Text functions for fixed-width database fields.
#include "gw_text.h"

#include <string.h>

namespace {
// Counts are full-width: a text longer than 32767 characters must not wrap
// into a negative length.
template <typename Char>
int TrimLength(const Char* text, int n) {
  if (n < 1 || !text) return 0;
  int length = 0;
  while (length < n && text[length] != 0) ++length;
  while (length > 0 && text[length - 1] == ' ') --length;
  return length;
}

template <typename Char>
void RightTrim(Char* text) {
  if (!text) return;
  size_t length = 0;
  while (text[length] != 0) ++length;
  while (length > 0 && text[length - 1] == ' ') --length;
  text[length] = 0;
}
}  // namespace

int gwtrimlen(const char* text, int n) { return TrimLength(text, n); }
int gwtrimlenw(const wchar_t* text, int n) { return TrimLength(text, n); }

void gwrtrim(char* text) { RightTrim(text); }
void gwrtrimw(wchar_t* text) { RightTrim(text); }

char* gwstrncpytrim(char* out, const char* text, int n) {
  if (n < 0) n = 0;
  memset(out, 0, static_cast<size_t>(n) + 1);
  memcpy(out, text, gwtrimlen(text, n));
  return out;
}

const char* gwgetsubstring(char* out, const char* text, char separator, int field, int outSize) {
  // Nothing is written into an out buffer that has no room at all.
  if (out && outSize >= 1) out[0] = 0;
  if (!out || !text || field < 0 || outSize < 1) return nullptr;

  const char* p = text;
  for (int passed = 0; passed < field; ++p) {
    if (*p == 0) return nullptr;
    if (*p == separator) ++passed;
  }
  if (*p == 0) return nullptr;  // the wanted field is an empty last field

  int copied = 0;
  while (*p != 0 && *p != separator && copied < outSize - 1) out[copied++] = *p++;
  out[copied] = 0;
  if (*p == 0) return p;

  while (*p != 0 && *p != separator) ++p;  // the rest of a field cut by outSize
  return *p == separator ? p + 1 : p;
}

int gwisnumber(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ') ++p;
  bool digit = false, point = false, ended = false;
  for (; *p != 0; ++p) {
    if (*p >= '0' && *p <= '9') {
      if (ended) return 0;
      digit = true;
    } else if (*p == '.') {
      if (point || ended) return 0;
      point = true;
    } else if (*p == ' ') {
      ended = true;
    } else {
      return 0;
    }
  }
  return digit ? 1 : 0;
}

unsigned char gwtoupper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c & ~0x20);
  switch (c) {
    case 0xE4: return 0xC4;
    case 0xF6: return 0xD6;
    case 0xE5: return 0xC5;
    default: return c;
  }
}
