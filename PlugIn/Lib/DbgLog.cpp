// Log file of the report facility: opened on demand, restarted when it has
// grown past 16384 bytes, closed when the module is unloaded.
#include "Dbg.h"
#include "DbgLog.h"
#include "DbgLogPath.h"

#include <io.h>
#include <stdio.h>
#include <time.h>

namespace {
// A log longer than this at opening starts anew.
const long kLogRestartSize = 0x4000;

FILE* g_log = nullptr;
char g_logPath[DBG_LOG_PATH_SIZE] = "";

// Appending, readable, text mode, committed to disk on each flush.
FILE* OpenLogFile(const char* path) {
  FILE* file = fopen(path, "a+tc");
  if (file && _filelength(_fileno(file)) > kLogRestartSize) {
    fclose(file);
    remove(path);
    file = fopen(path, "a+tc");
  }
  return file;
}

// "<what> MM/DD/YY HH:MM:SS\n"
void WriteStamp(FILE* file, const char* what) {
  char date[16] = "";
  char time[16] = "";
  _strdate(date);
  _strtime(time);
  fprintf(file, "%s %s ", what, date);
  fprintf(file, "%s\n", time);
}

bool ModuleFolderLogPath(char* path, size_t size) {
  char module[DBG_LOG_PATH_SIZE];
  DWORD length = GetModuleFileNameA(NULL, module, sizeof(module));
  // A name that filled the buffer was cut and names another folder.
  if (length == 0 || length >= sizeof(module)) return false;
  return DbgLogPathBeside(module, path, size);
}

bool TempFolderLogPath(char* path, size_t size) {
  char temp[DBG_LOG_PATH_SIZE];
  DWORD length = GetTempPathA(sizeof(temp), temp);
  if (length == 0 || length >= sizeof(temp)) return false;
  return DbgLogPathInTemp(temp, path, size);
}

// Closes the log when the module is unloaded; nothing may escape from here.
struct DbgExit {
  ~DbgExit() {
    try {
      DbgCloseLog();
    } catch (...) {
    }
  }
} g_dbgExit;
}  // namespace

int DbgOpenLog() {
  if (g_log) return 0;
  char path[DBG_LOG_PATH_SIZE];
  FILE* file = nullptr;
  if (ModuleFolderLogPath(path, sizeof(path))) file = OpenLogFile(path);
  if (!file && TempFolderLogPath(path, sizeof(path))) file = OpenLogFile(path);
  if (!file) {
    g_logPath[0] = '\0';
    return -1;
  }
  g_log = file;
  snprintf(g_logPath, sizeof(g_logPath), "%s", path);
  WriteStamp(g_log, "Start log");
  return 0;
}

int DbgCloseLog() {
  if (g_log) {
    WriteStamp(g_log, "Stop log");
    fflush(g_log);
    fclose(g_log);
  }
  g_log = nullptr;
  return 0;
}

void DbgFlush() {
  if (g_log) fflush(g_log);
}

bool DbgLogWrite(const char* text) {
  // The report that opens the log is written to it as well.
  if (!g_log) DbgOpenLog();
  if (!g_log) return false;
  fputs(text, g_log);
  return true;
}
