// Modules the plug-in loads itself from its own folder at initialisation: a
// table of file names with the handles obtained for them. The plug-in's own
// table is empty (the loader brings in everything it needs), but every
// operation works for any table.
#pragma once

#include "ModuleFiles.h"

#include <windows.h>

enum { EXTRA_MODULE_NAME_SIZE = 49 };  // 48 characters and the terminator

struct ExtraModuleEntry {
  char name[EXTRA_MODULE_NAME_SIZE];
  HMODULE handle;  // set while loaded with LoadLibraryA
};

// The plug-in module's own table.
extern ExtraModuleEntry g_extraModules[];
extern const int g_extraModuleCount;

// Loads one entry from folder: 0; -1 a library that did not load; -2 an
// application that did not load (each printed with its path). Nothing is
// loaded without a folder or when the path does not fit 260 characters.
int LoadExtraModule(ExtraModuleEntry& entry, const char* folder);
// Loads the entries in order: 0, or -1 after the first failure (printed,
// and what was loaded is freed again).
int LoadExtraModules(ExtraModuleEntry* entries, int count, const char* folder);
// Frees every library entry that holds a handle (applications stay).
void FreeExtraModules(ExtraModuleEntry* entries, int count);
// The handle of the first entry whose name begins with name; NULL when none.
HMODULE FindExtraModule(const ExtraModuleEntry* entries, int count, const char* name);
