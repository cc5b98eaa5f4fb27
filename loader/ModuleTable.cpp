#include "ModuleTable.h"

#include "AcadPrintf.h"
#include "ModuleFolder.h"
#include "StringConv.h"

#include <acad/AcRx.h>

#include <stdio.h>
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

bool IsArxModule(const char* fileName) {
  size_t length = strlen(fileName);
  return length >= 4 && _stricmp(fileName + length - 4, ".arx") == 0;
}

int GetModuleFolder(const char* moduleName, char* buffer, size_t bufferSize) {
  if (!buffer || bufferSize == 0) return -1;
  buffer[0] = '\0';
  HMODULE module = GetModuleHandleA(moduleName);
  if (!module) {
    AcadPrintf("Error: Cannot find module handle: %s\n", moduleName);
    return -1;
  }
  std::string folder = ModuleFileFolder(module);
  if (folder.empty() || folder.size() + 1 > bufferSize) {
    AcadPrintf("Error: Cannot get modulename: %s\n", moduleName);
    return -1;
  }
  memcpy(buffer, folder.c_str(), folder.size() + 1);
  return 0;
}

int LoadModule(LoaderModuleEntry& entry, const char* folder) {
  char path[MAX_PATH];
  int written = snprintf(path, sizeof path, "%s\\%s", folder, entry.fileName);
  bool fits = written > 0 && (size_t)written < sizeof path;
  if (fits) _strupr(path);
  bool arx = IsArxModule(entry.fileName);
  if (arx) {
    int result = 0;
    if (fits) {
      BSTR widePath = StringToBstr(path, CP_ACP);
      result = widePath ? acedArxLoad(widePath) : 0;
      SysFreeString(widePath);
    }
    if (result <= 0) {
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
