/*
 * Asks Windows for the module's full file name and cuts it at the last backslash, giving its
 * folder.
 */
#include "ModuleFolder.h"

#include <string.h>

std::string ModuleFileFolder(HMODULE module) {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(module, path, sizeof path);
  if (length == 0 || length >= sizeof path) return std::string();
  char* slash = strrchr(path, '\\');
  if (!slash) return std::string();
  *slash = '\0';
  return path;
}
