/*
 * Points TMP, TEMP and TARNVIK_STATS_DIR at subfolders of a private temporary folder while the
 * object lives. The constructor saves each variable's earlier value before overwriting it. The
 * destructor puts each value back, or removes the variable if it was not set. TempFiles and
 * Statistics read what was written into those subfolders.
 */
#include "KerloAppEnvironment.h"

#include <windows.h>

#include <vector>

namespace {

bool GetVariable(const char* name, std::string& value) {
  char buffer[2048];
  DWORD n = GetEnvironmentVariableA(name, buffer, sizeof buffer);
  // A result of 0 means the variable is unset. A result of 2048 or more is the size the value
  // would need. Both count as absent, so Restore later deletes the variable.
  if (n == 0 || n >= sizeof buffer) return false;
  value = buffer;
  return true;
}

void Restore(const char* name, bool had, const std::string& value) {
  // Passing nullptr deletes the variable.
  SetEnvironmentVariableA(name, had ? value.c_str() : nullptr);
}

}  // namespace

KerloAppEnvironment::KerloAppEnvironment(bool closedUser) : registry(closedUser) {
  hadTmp_ = GetVariable("TMP", oldTmp_);
  hadTemp_ = GetVariable("TEMP", oldTemp_);
  hadStats_ = GetVariable("TARNVIK_STATS_DIR", oldStats_);
  CreateDirectoryA((temp.path() + "\\tmp").c_str(), nullptr);
  CreateDirectoryA((temp.path() + "\\stats").c_str(), nullptr);
  SetEnvironmentVariableA("TMP", (temp.path() + "\\tmp").c_str());
  SetEnvironmentVariableA("TEMP", (temp.path() + "\\tmp").c_str());
  SetEnvironmentVariableA("TARNVIK_STATS_DIR", (temp.path() + "\\stats").c_str());
}

KerloAppEnvironment::~KerloAppEnvironment() {
  Restore("TMP", hadTmp_, oldTmp_);
  Restore("TEMP", hadTemp_, oldTemp_);
  Restore("TARNVIK_STATS_DIR", hadStats_, oldStats_);
}

std::string KerloAppEnvironment::ProgramFolder() {
  char exe[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, exe, sizeof exe);
  std::string path(exe);
  // Keeps everything before the last backslash; C:\b\run.exe gives C:\b.
  return path.substr(0, path.find_last_of('\\'));
}

std::vector<std::string> KerloAppEnvironment::TempFiles() const {
  std::vector<std::string> names;
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((temp.path() + "\\tmp\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    // Directory entries, including . and .., are skipped. Only bare file names are kept.
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return names;
}

std::string KerloAppEnvironment::Statistics() const {
  std::string text;
  TempFolder::ReadFile(temp.path() + "\\stats\\statistics.jsonl", text);
  return text;
}
