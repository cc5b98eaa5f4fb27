// Narrow code texts into wide outputs, cut to the output.
#include <string.h>
#include <windows.h>

#include "gw_text.h"
#include "zvd_code_text.h"

namespace {
const int kMaxBytes = 512;  // codes and ids are far shorter
}  // namespace

void zvd_code_towide(unsigned int codePage, const char* text, int bytes, wchar_t* out, int size) {
  if (!out || size < 1) return;
  memset(out, 0, sizeof(wchar_t) * static_cast<size_t>(size));
  if (!text || bytes < 1) return;
  const int length = static_cast<int>(strnlen(text, static_cast<size_t>(bytes < kMaxBytes ? bytes : kMaxBytes)));
  // Every byte gives at most one character: converted whole, then cut.
  wchar_t whole[kMaxBytes];
  const int chars = length > 0 ? MultiByteToWideChar(codePage, 0, text, length, whole, kMaxBytes) : 0;
  const int trimmed = gwtrimlenw(whole, chars);
  const int copied = trimmed < size - 1 ? trimmed : size - 1;
  if (copied > 0) memcpy(out, whole, sizeof(wchar_t) * static_cast<size_t>(copied));
}
