// Where the log file lives: beside the process's executable, else in the
// temporary folder. A path that does not fit is refused, never cut, because a
// cut path names another file.
#pragma once

#include <stddef.h>

// File name of the log.
#define DBG_LOG_NAME "pdbg_log.txt"
// Size of a log path buffer, terminator included.
#define DBG_LOG_PATH_SIZE 260

// Builds "<folder of modulePath>\pdbg_log.txt" into out (outSize bytes).
// false when modulePath has no backslash or the result does not fit.
bool DbgLogPathBeside(const char* modulePath, char* out, size_t outSize);

// Builds "<tempFolder>\pdbg_log.txt" (the temporary folder already ends in a
// backslash, so the name follows two). false when it does not fit.
bool DbgLogPathInTemp(const char* tempFolder, char* out, size_t outSize);
