#include "ProgramFolder.h"

#include <windows.h>

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  // A name that filled the buffer was cut: no folder rather than a wrong one.
  std::string module(path, n < MAX_PATH ? n : 0);
  size_t slash = module.find_last_of("\\/");
  return slash == std::string::npos ? std::string(".\\") : module.substr(0, slash + 1);
}

std::string ProgramPath(const std::string& name) { return ProgramFolder() + name; }
