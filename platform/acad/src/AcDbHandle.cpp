/*
 * Converts handles between 64-bit values and hexadecimal wide text, cutting the text to fit the
 * caller's buffer.
 */
#include "acad/AcDbHandle.h"

#include <wchar.h>

AcDbHandle::AcDbHandle(const ACHAR* hex) : value_(0) {
  if (hex) value_ = wcstoull(hex, nullptr, 16);
}

bool AcDbHandle::getIntoAsciiBuffer(ACHAR* buffer, size_t nBufLen) const {
  if (!buffer || nBufLen == 0) return false;
  ACHAR text[17];
  int n = swprintf(text, 17, L"%llX", (unsigned long long)value_);
  if (n < 0) n = 0;
  size_t len = (size_t)n;
  // One slot is kept for the terminator, so "2A4" in a 3-slot buffer becomes "2A" and the call
  // returns false.
  size_t copy = len < nBufLen - 1 ? len : nBufLen - 1;
  wmemcpy(buffer, text, copy);
  buffer[copy] = L'\0';
  return copy == len;
}
