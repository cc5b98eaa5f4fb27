// Report facility: settings record, reports and message formatting.
#include "Dbg.h"

#include "DbgLog.h"
#include "DbgReportText.h"

#include <stdarg.h>
#include <stdio.h>

namespace {
// Constant-initialised, so reports made by other modules' static
// initialisers already find the defaults.
DbgSettings g_settings = {DBG_DEFAULT_FATAL, DBG_DEFAULT_ERROR, DBG_DEFAULT_WARNING,
                          DBG_DEFAULT_INFO,  nullptr,           nullptr,
                          nullptr,           nullptr};

// Kind names start each report line and title its message box; DbgInfo passes an empty kind, so
// information lines carry no kind.
const char kFatalKind[] = "Fatal Error";
const char kErrorKind[] = "Error";
const char kWarningKind[] = "Warning";

// A value with no bit inside DBG_FLAG_MASK, such as 0, leaves the word as it was; otherwise
// outside bits are dropped, so 0x10080 is stored as 0x0080.
void StoreFlags(int& word, int value) {
  if (value & DBG_FLAG_MASK) word = value & DBG_FLAG_MASK;
}

void Send(const char* kind, int flags, const char* message, const char* file, int line,
          const char* function) {
  std::string text = DbgComposeReportLine(kind, flags, message, file, line, function);
  // DBG_SILENT wins over every destination bit: with it set, the composed line is dropped and
  // nothing is written, printed or shown.
  if (flags & DBG_SILENT) return;
  if (flags & DBG_TO_LOG) DbgLogWrite(text.c_str());
  if (flags & DBG_TO_STDOUT) {
    fputs(text.c_str(), stdout);
    fflush(stdout);
  }
  // The message box is modal, so this thread waits here until it is dismissed; its title is the
  // kind, or empty for information reports.
  if (flags & DBG_TO_MSGBOX) {
    std::string box = DbgComposeMessageBoxText(flags, message, file, line, function);
    MessageBoxA(NULL, box.c_str(), kind ? kind : "", MB_OK);
  }
}

// Fatal, error and warning reports: send, call back, flush.
int Report(const char* kind, int DbgSettings::*word, DbgCallback DbgSettings::*callback,
           const char* message, const char* file, int line, const char* function) {
  // The three kinds share this path through member pointers to their flag word and callback; the
  // word is read again for the result, after the callback, which may have changed it through
  // DbgSetFlags.
  Send(kind, g_settings.*word, message, file, line, function);
  if (DbgCallback onReport = g_settings.*callback) onReport(g_settings.userData);
  DbgFlush();
  return g_settings.*word;
}
}  // namespace

void DbgSettings::SetFlags(int fatal, int error, int warning, int info) {
  StoreFlags(fatalFlags, fatal);
  StoreFlags(errorFlags, error);
  StoreFlags(warningFlags, warning);
  StoreFlags(infoFlags, info);
}

// Only the flag words go back to their defaults; userData and the three callbacks stay as they
// were set.
void DbgSettings::Reset() {
  fatalFlags = DBG_DEFAULT_FATAL;
  errorFlags = DBG_DEFAULT_ERROR;
  warningFlags = DBG_DEFAULT_WARNING;
  infoFlags = DBG_DEFAULT_INFO;
}

DbgSettings& DbgCurrentSettings() { return g_settings; }

int DbgFatal(const char* message, const char* file, int line, const char* function) {
  return Report(kFatalKind, &DbgSettings::fatalFlags, &DbgSettings::onFatal, message, file,
                line, function);
}

int DbgError(const char* message, const char* file, int line, const char* function) {
  return Report(kErrorKind, &DbgSettings::errorFlags, &DbgSettings::onError, message, file,
                line, function);
}

int DbgError(const std::string& message, const char* file, int line, const char* function) {
  return DbgError(message.c_str(), file, line, function);
}

int DbgWarning(const char* message, const char* file, int line, const char* function) {
  return Report(kWarningKind, &DbgSettings::warningFlags, &DbgSettings::onWarning, message,
                file, line, function);
}

int DbgWarning(const std::string& message, const char* file, int line, const char* function) {
  return DbgWarning(message.c_str(), file, line, function);
}

// Information reports neither call back nor flush, so their log lines may stay buffered until a
// later flush or the log's close.
int DbgInfo(const char* message, const char* file, int line, const char* function) {
  Send("", g_settings.infoFlags, message, file, line, function);
  return g_settings.infoFlags;
}

std::string DbgFormat(const char* format, ...) {
  if (!format) return std::string();
  // One byte beyond DBG_TEXT_MAX holds the terminator; vsnprintf returns the full would-be length,
  // not the count kept, so the buffer is read as a string.
  char buffer[DBG_TEXT_MAX + 1];
  va_list args;
  va_start(args, format);
  // Bounded: a longer result is cut at DBG_TEXT_MAX characters.
  int length = vsnprintf(buffer, sizeof(buffer), format, args);
  va_end(args);
  if (length < 0) return std::string();
  return std::string(buffer);
}

void DbgSetFlags(int fatal, int error, int warning, int info) {
  g_settings.SetFlags(fatal, error, warning, info);
}

void DbgSetCallbacks(void* userData, DbgCallback onFatal, DbgCallback onError,
                     DbgCallback onWarning) {
  g_settings.userData = userData;
  g_settings.onFatal = onFatal;
  g_settings.onError = onError;
  g_settings.onWarning = onWarning;
}

// DebugBreak without a debugger raises an exception that can end the process, so the break is made
// only while one is attached.
void DbgBreakIfDebugged() {
  if (IsDebuggerPresent()) DebugBreak();
}
