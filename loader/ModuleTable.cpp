/*
 * Holds the table of modules with their handles, the loader's file name and the plug-in title, and
 * two helpers: one finds the folder of a loaded module and one loads a single entry from a folder.
 * LoadModules walks the table in order and stores each handle back into its entry.
 */
#include "ModuleTable.h"

#include "AcadPrintf.h"
#include "ModuleFiles.h"
#include "ModuleFolder.h"

#include <string.h>

#include <string>

LoaderModuleEntry g_loaderModules[kLoaderModuleCount] = {
    {"Velmo640.dll", nullptr},
    {"Formek640.dll", nullptr},
    {"Pictra640.dll", nullptr},
    {"Sculvo640.dll", nullptr},
    {"ZVD129x64.dll", nullptr},
    {"Tarnvik.Plugins.Statistics.Wrapper.dll", nullptr},
    {"Kerlo_R25_x64.arx", nullptr},
};
const char kLoaderFileName[] = "Kerlo_Load_R25_x64.arx";
const char kPluginTitle[] = "Kerlo Tarnvik plugin";

int GetModuleFolder(const char* moduleName, char* buffer, size_t bufferSize) {
  if (!buffer || bufferSize == 0) return -1;
  buffer[0] = '\0';
  HMODULE module = GetModuleHandleA(moduleName);
  if (!module) {
    AcadPrintf("Error: Cannot find module handle: %s\n", moduleName);
    return -1;
  }
  std::string folder = ModuleFileFolder(module);
  // An empty folder, or one that does not fit the buffer with its terminating zero, fails and
  // leaves the buffer an empty string.
  if (folder.empty() || folder.size() + 1 > bufferSize) {
    AcadPrintf("Error: Cannot get modulename: %s\n", moduleName);
    return -1;
  }
  memcpy(buffer, folder.c_str(), folder.size() + 1);
  return 0;
}

int LoadModule(LoaderModuleEntry& entry, const char* folder) {
  return LoadModuleFile(entry.fileName, folder, &entry.handle);
}
