/*
 * Splits KEY=value entry texts. The text before the first "=" is copied into a local buffer,
 * trimmed and upper-cased in ASCII, and the value after it is copied up to the caller's buffer
 * size.
 */
#include "XDataEntry.h"

#include <string.h>

namespace {

// Read as signed char, bytes 0x80 and up are negative, so they count as blank.
bool IsBlank(char c) { return static_cast<signed char>(c) <= 32; }

// Upper-cases the letters a to z only, as _strupr does in the C locale.
void UpperAscii(char* text) {
  for (; *text; ++text)
    if (*text >= 'a' && *text <= 'z') *text = static_cast<char>(*text - 'a' + 'A');
}

}  // namespace

char* TrimXDataKey(char* key) {
  if (!key) return key;
  size_t length = strlen(key);
  // Only one trailing blank goes: "AB  " becomes "AB ".
  if (length > 0 && IsBlank(key[length - 1])) key[--length] = 0;
  size_t start = 0;
  while (start < length && IsBlank(key[start])) ++start;
  if (start > 0) memmove(key, key + start, length - start + 1);
  return key;
}

int ParseXDataEntry(const char* text, char* key, int keySize, char* value, int valueSize) {
  if (!text || !key || !value || keySize <= 0 || valueSize <= 0) return -1;
  const char* separator = strchr(text, '=');
  if (!separator) return -1;
  size_t keyLength = static_cast<size_t>(separator - text);
  // Checked before the copy, so raw always has room for the key and its NUL.
  if (keyLength >= XDATA_KEY_LIMIT) return -1;

  char raw[XDATA_KEY_LIMIT];
  memcpy(raw, text, keyLength);
  raw[keyLength] = 0;
  TrimXDataKey(raw);
  size_t trimmed = strlen(raw);
  if (trimmed == 0 || trimmed >= static_cast<size_t>(keySize)) return -1;
  memcpy(key, raw, trimmed + 1);
  UpperAscii(key);

  const char* rest = separator + 1;
  // The value is cut by strnlen: with a valueSize of 256, at most 255 bytes are copied.
  size_t valueLength = strnlen(rest, static_cast<size_t>(valueSize) - 1);
  memcpy(value, rest, valueLength);
  value[valueLength] = 0;
  return static_cast<int>(valueLength);
}
