#include "ModuleTable.h"
#include "PartialMenu.h"

#include "AcadPrintf.h"
#include "ModuleFiles.h"

#include <string.h>

namespace {
int FailLoading() {
  AcadPrintf("Errors in modules - Application not loaded\n");
  UnloadModules();
  return -1;
}
}  // namespace

int LoadModules() {
  char folder[MAX_PATH];
  // Without its own folder the loader would load "\VELMO640.DLL" and the like
  // from the root of the current drive: load nothing instead.
  bool haveFolder = GetModuleFolder(kLoaderFileName, folder, sizeof folder) == 0 && folder[0];
  LoadPartialMenu(haveFolder ? folder : nullptr);
  if (!haveFolder) return FailLoading();

  for (LoaderModuleEntry& entry : g_loaderModules) {
    AcadPrintf("module: %s\n", entry.fileName);
    if (LoadModule(entry, folder) != 0) return FailLoading();
  }
  AcadPrintf("\n%s successfully loaded.\n", kPluginTitle);
  return 0;
}

void UnloadModules() {
  for (LoaderModuleEntry& entry : g_loaderModules) FreeModuleFile(entry.fileName, &entry.handle);
}
