#include "ExtraModules.h"

#include "AcadPrintf.h"
#include "KerloPaths.h"
#include "TempBstr.h"

#include <acad/AcRx.h>

#include <string.h>

// One entry of room; the count says how many are in use.
ExtraModuleEntry g_extraModules[1] = {{"", nullptr}};
const int g_extraModuleCount = 0;

bool IsArxFileName(const char* name) {
  size_t length = name ? strlen(name) : 0;
  return length >= 4 && _stricmp(name + length - 4, ".arx") == 0;
}

int LoadExtraModule(ExtraModuleEntry& entry, const char* folder) {
  char path[KERLO_PATH_SIZE] = "";
  // Without a folder the path would name the root of the current drive.
  bool fits = folder && *folder && JoinPath(path, sizeof path, folder, entry.name);
  if (fits) _strupr(path);
  if (IsArxFileName(entry.name)) {
    TempBstr wide(fits ? path : nullptr);
    if (!wide.Get() || acedArxLoad(wide.Get()) <= 0) {
      AcadPrintf("Error: %d - cannot load arx-module: %s\n", (int)GetLastError(), path);
      return -2;
    }
    return 0;
  }
  entry.handle = fits ? LoadLibraryA(path) : nullptr;
  if (!entry.handle) {
    AcadPrintf("Error: %d - cannot load dll-module <%s>\n", (int)GetLastError(), path);
    return -1;
  }
  return 0;
}

int LoadExtraModules(ExtraModuleEntry* entries, int count, const char* folder) {
  for (int i = 0; i < count; ++i) {
    if (LoadExtraModule(entries[i], folder) == 0) continue;
    AcadPrintf("Errors in modules - Application not loaded\n");
    AcadPrintf("Module not loaded: %d\n", i);
    FreeExtraModules(entries, count);
    return -1;
  }
  return 0;
}

void FreeExtraModules(ExtraModuleEntry* entries, int count) {
  for (int i = 0; i < count; ++i) {
    if (entries[i].handle && !IsArxFileName(entries[i].name)) {
      FreeLibrary(entries[i].handle);
      entries[i].handle = nullptr;
    }
  }
}

HMODULE FindExtraModule(const ExtraModuleEntry* entries, int count, const char* name) {
  if (!entries || !name) return nullptr;
  size_t length = strlen(name);
  for (int i = 0; i < count; ++i)
    if (strncmp(entries[i].name, name, length) == 0) return entries[i].handle;
  return nullptr;
}
