/*
 * Loads, frees and looks up modules listed in a table of names and handles. Loading stops at the
 * first failure and frees the whole table again.
 */
#include "ExtraModules.h"

#include "AcadPrintf.h"
#include "ModuleFiles.h"

#include <string.h>

// One entry of room; the count says how many are in use.
ExtraModuleEntry g_extraModules[1] = {{"", nullptr}};
const int g_extraModuleCount = 0;

int LoadExtraModule(ExtraModuleEntry& entry, const char* folder) {
  return LoadModuleFile(entry.name, folder, &entry.handle);
}

int LoadExtraModules(ExtraModuleEntry* entries, int count, const char* folder) {
  for (int i = 0; i < count; ++i) {
    // Any nonzero result, -1 or -2, stops the loop at entry i.
    if (LoadExtraModule(entries[i], folder) == 0) continue;
    AcadPrintf("Errors in modules - Application not loaded\n");
    AcadPrintf("Module not loaded: %d\n", i);
    // The whole table is freed, including entries after i that were never loaded.
    FreeExtraModules(entries, count);
    return -1;
  }
  return 0;
}

void FreeExtraModules(ExtraModuleEntry* entries, int count) {
  for (int i = 0; i < count; ++i) FreeModuleFile(entries[i].name, &entries[i].handle);
}

HMODULE FindExtraModule(const ExtraModuleEntry* entries, int count, const char* name) {
  if (!entries || !name) return nullptr;
  size_t length = strlen(name);
  for (int i = 0; i < count; ++i)
    if (strncmp(entries[i].name, name, length) == 0) return entries[i].handle;
  return nullptr;
}
