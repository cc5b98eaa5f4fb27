// The Windows open and save dialogs for product databases and project files.
// filter separates its parts with "|" ("Product database|*.zvd||"); file is a
// buffer of FILE_DIALOG_PATH_SIZE characters holding the initial file name and,
// when the user chose a file (non-zero result), the chosen path.
#pragma once
#include <windows.h>

enum { FILE_DIALOG_PATH_SIZE = 260 };

BOOL OpenFileDialog(HWND owner, const char* filter, const char* initialFolder, char* file,
                    const char* title);
BOOL SaveFileDialog(HWND owner, const char* filter, const char* initialFolder, char* file,
                    const char* title);
