// Command line of the stand-in AutoCAD: formats, keeps a transcript, echoes it.
#include "acad/acutPrint.h"

#include <windows.h>
#include <stdarg.h>
#include <stdio.h>
#include <string>

namespace {
std::wstring g_transcript;
bool g_echo = true;

std::string ToUtf8(const std::wstring& text) {
  if (text.empty()) return std::string();
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), nullptr, 0, nullptr, nullptr);
  std::string out(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), (int)text.size(), &out[0], n, nullptr, nullptr);
  return out;
}
}  // namespace

extern "C" ACSTUB_API int acutPrintf(const ACHAR* format, ...) {
  if (!format) return 0;
  // Grows the buffer until the whole text fits: the command line has no limit.
  std::wstring text(256, L'\0');
  for (;;) {
    va_list args;
    va_start(args, format);
    // _vsnwprintf returns a negative count when the text does not fit, and writes no terminator
    // when n equals the size, so only n below the size counts as complete.
    int n = _vsnwprintf(&text[0], text.size(), format, args);
    va_end(args);
    if (n >= 0 && (size_t)n < text.size()) { text.resize(n); break; }
    // The buffer doubles from 256. Once it has grown past 2^26 characters without fitting, the
    // text is dropped and 0 is returned.
    if (text.size() > (1u << 26)) { text.clear(); break; }
    text.resize(text.size() * 2);
  }
  // The transcript keeps UTF-16 text; only the echo and acstubTranscript convert it to UTF-8.
  g_transcript += text;
  if (g_echo) {
    std::string utf8 = ToUtf8(text);
    fwrite(utf8.data(), 1, utf8.size(), stdout);
    fflush(stdout);
  }
  // The count is in wide characters, not UTF-8 bytes.
  return (int)text.size();
}

// Returns the full UTF-8 length whatever the buffer, so a call with a null buffer gives the size
// to allocate, plus one for the terminator. A shorter buffer gets a null-terminated prefix.
extern "C" ACSTUB_API size_t acstubTranscript(char* buffer, size_t bufferSize) {
  std::string utf8 = ToUtf8(g_transcript);
  if (buffer && bufferSize > 0) {
    size_t n = utf8.size() < bufferSize - 1 ? utf8.size() : bufferSize - 1;
    memcpy(buffer, utf8.data(), n);
    buffer[n] = '\0';
  }
  return utf8.size();
}

extern "C" ACSTUB_API void acstubClearTranscript(void) { g_transcript.clear(); }
extern "C" ACSTUB_API void acstubEchoTranscript(int on) { g_echo = on != 0; }
