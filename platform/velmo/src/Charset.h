// Conversion of stored 8-bit texts to UTF-16 by the charset ids that callers pass.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <string>

namespace velmo {
// 0 and 2: the ANSI code page; 1: UTF-8; 6, 7, 8: code pages 1257, 1250, 1251;
// any other id: the ANSI code page.
unsigned codePageOf(int32_t charset);
std::wstring toWide(const char* text, size_t length, int32_t charset);
}  // namespace velmo
