// The modules the loader brings into AutoCAD, in the order they must load:
// the maker's libraries first (the plug-in imports them), then the calculation
// and statistics libraries, and last the plug-in module itself.
#pragma once

#include <windows.h>

struct LoaderModuleEntry {
  char fileName[48];
  HMODULE handle;  // set while loaded with LoadLibraryA; the plug-in keeps none
};

const int kLoaderModuleCount = 7;
extern LoaderModuleEntry g_loaderModules[kLoaderModuleCount];
extern const char kLoaderFileName[];  // "Kerlo_Load_R25_x64.arx"
extern const char kPluginTitle[];     // "Kerlo Tarnvik plugin"

// Loads the partial menu and all seven modules; 0, or -1 after the first
// failure (what was loaded before it is freed again).
int LoadModules();
// Frees the libraries loaded with LoadLibraryA; AutoCAD unloads the plug-in.
void UnloadModules();
// The folder of a loaded module (no trailing backslash): 0, or -1.
int GetModuleFolder(const char* moduleName, char* buffer, size_t bufferSize);
// Loads one entry from folder: 0, -1 for a library, -2 for the plug-in module.
int LoadModule(LoaderModuleEntry& entry, const char* folder);
