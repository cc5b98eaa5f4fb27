/*
 * Loads and frees the modules an application brings. A name ending in .arx goes to acedArxLoad and
 * never touches *handle; any other name goes to LoadLibraryA.
 */
#include "ModuleFiles.h"

#include "AcadPrintf.h"
#include "TempBstr.h"

#include <acad/AcRx.h>

#include <stdio.h>
#include <string.h>

bool IsArxFileName(const char* fileName) {
  size_t length = fileName ? strlen(fileName) : 0;
  return length >= 4 && _stricmp(fileName + length - 4, ".arx") == 0;
}

int LoadModuleFile(const char* fileName, const char* folder, HMODULE* handle) {
  char path[MAX_PATH] = "";
  bool usable = false;
  if (folder && *folder && fileName) {
    int written = snprintf(path, sizeof path, "%s\\%s", folder, fileName);
    // A negative result or one that reaches sizeof path means the path was cut, so it is not used.
    usable = written > 0 && (size_t)written < sizeof path;
    if (usable) _strupr(path);
  }
  if (IsArxFileName(fileName)) {
    TempBstr widePath(usable ? path : nullptr);
    if (!widePath.Get() || acedArxLoad(widePath.Get()) <= 0) {
      // path is empty here when no usable path was built.
      AcadPrintf("Error: %d - cannot load arx-module: %s\n", (int)GetLastError(), path);
      return -2;
    }
    return 0;
  }
  *handle = usable ? LoadLibraryA(path) : nullptr;
  if (!*handle) {
    AcadPrintf("Error: %d - cannot load dll-module <%s>\n", (int)GetLastError(), path);
    return -1;
  }
  return 0;
}

void FreeModuleFile(const char* fileName, HMODULE* handle) {
  // An application's handle is left untouched, since it was never set by LoadModuleFile.
  if (*handle && !IsArxFileName(fileName)) {
    FreeLibrary(*handle);
    *handle = nullptr;
  }
}
