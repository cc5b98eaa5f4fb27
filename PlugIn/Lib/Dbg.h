// Report facility: every failure the foundation classes detect is reported
// here with its kind, message, source file, line and function. One settings
// record decides per kind where a report goes (log file, standard output,
// message box or nowhere) and what the report line carries.
#pragma once

#include <windows.h>

#include <string>

// Flag bits of a flag word. 0x0001, 0x0004 and 0x0100 are accepted and stored
// but nothing acts on them.
#define DBG_BREAK      0x0002  // the report macros break into an attached debugger
#define DBG_SILENT     0x0040  // compose the line, send it nowhere
#define DBG_TO_LOG     0x0080  // append the line to the log file
#define DBG_TO_MSGBOX  0x0200  // show the report in a message box
#define DBG_TO_STDOUT  0x0400  // print the line on standard output
#define DBG_FILE_LINE  0x1000  // add source file and line
#define DBG_FUNCTION   0x2000  // add the function name
#define DBG_FLAG_MASK  0x37C7  // every bit a flag word may hold

// Default flag words, set when the module is loaded.
#define DBG_DEFAULT_FATAL    0x3386
#define DBG_DEFAULT_ERROR    0x3182
#define DBG_DEFAULT_WARNING  0x3182
#define DBG_DEFAULT_INFO     0x3181

// Longest report line, message-box text and DbgFormat result (characters,
// terminator not counted).
#define DBG_TEXT_MAX 4096

typedef void (*DbgCallback)(void* userData);

struct DbgSettings {
  int fatalFlags;
  int errorFlags;
  int warningFlags;
  int infoFlags;
  void* userData;
  DbgCallback onFatal;
  DbgCallback onError;
  DbgCallback onWarning;

  // Each word is stored masked with DBG_FLAG_MASK; a word with none of the
  // mask's bits is refused and the old word stays.
  void SetFlags(int fatal, int error, int warning, int info);
  // Sets the four default words.
  void Reset();
};

// The current settings (the one record of the module).
DbgSettings& DbgCurrentSettings();

// Reports: return the kind's flag word. Fatal, error and warning reports call
// the kind's callback and flush the log; information reports do neither.
int DbgFatal(const char* message, const char* file, int line, const char* function);
int DbgError(const char* message, const char* file, int line, const char* function);
int DbgError(const std::string& message, const char* file, int line, const char* function);
int DbgWarning(const char* message, const char* file, int line, const char* function);
int DbgWarning(const std::string& message, const char* file, int line, const char* function);
int DbgInfo(const char* message, const char* file, int line, const char* function);

// printf-style formatting for report messages; at most DBG_TEXT_MAX characters
// (a longer result is cut there).
std::string DbgFormat(const char* format, ...)
#ifdef __GNUC__
    __attribute__((format(gnu_printf, 1, 2)))
#endif
    ;

void DbgSetFlags(int fatal, int error, int warning, int info);
void DbgSetCallbacks(void* userData, DbgCallback onFatal, DbgCallback onError,
                     DbgCallback onWarning);

// The log file "pdbg_log.txt" beside the process's executable (or in the
// temporary folder). DbgOpenLog: 0 when the log is open afterwards, -1 when not.
int DbgOpenLog();
int DbgCloseLog();
void DbgFlush();

// "<system message>WinAPI last error = <code> " for the thread's last error
// or for the given code.
std::string DbgLastErrorText();
std::string DbgLastErrorText(DWORD code);
// A window message as text, e.g. "WM_SETFOCUS(hwnd=1234)".
std::string DbgWinMessageText(UINT message, WPARAM wParam, LPARAM lParam);

// Breaks into a debugger only while one is attached; otherwise the caller
// goes on with its own failure path.
void DbgBreakIfDebugged();

// "Registry::SetRootKey" from a full signature such as
// "int Registry::SetRootKey(HKEY)" (what the report macros name).
std::string DbgFunctionName(const char* signature);

#ifdef __GNUC__
#define DBG_CURRENT_FUNCTION DbgFunctionName(__PRETTY_FUNCTION__).c_str()
#else
#define DBG_CURRENT_FUNCTION __FUNCTION__
#endif

// Text of a message argument of the macros, which take C strings and
// standard strings alike.
inline const char* DbgCStr(const char* text) { return text ? text : ""; }
inline const char* DbgCStr(const std::string& text) { return text.c_str(); }

// Always false: the report macros are the body of a loop that runs once, so
// each is exactly one statement.
constexpr bool DbgFalse = false;

#define DBG_ERROR(message)                                                        \
  do {                                                                            \
    if (DbgError((message), __FILE__, __LINE__, DBG_CURRENT_FUNCTION) & DBG_BREAK) \
      DbgBreakIfDebugged();                                                       \
  } while (DbgFalse)

#define DBG_WARNING(message)                                                        \
  do {                                                                              \
    if (DbgWarning((message), __FILE__, __LINE__, DBG_CURRENT_FUNCTION) & DBG_BREAK) \
      DbgBreakIfDebugged();                                                         \
  } while (DbgFalse)

#define DBG_ERROR_IF(condition, message)                                          \
  do {                                                                            \
    if (condition) {                                                              \
      if (DbgError(DbgFormat("(%s) %s", #condition, DbgCStr(message)), __FILE__, \
                   __LINE__, DBG_CURRENT_FUNCTION) & DBG_BREAK)                   \
        DbgBreakIfDebugged();                                                     \
    }                                                                             \
  } while (DbgFalse)
