// The folder of the running benchmark, where the build puts the modules and
// the sample data, with a trailing backslash.
#pragma once
#include <windows.h>

#include <string>

inline std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, n < MAX_PATH ? n : 0);
  return folder.substr(0, folder.find_last_of('\\') + 1);
}
