/*
 * Creates, recognises and deletes the plug-in's temporary download files. CreateDownloadFile has
 * Windows make a new file in the temporary folder; IsDownloadFile compares resolved full paths
 * with that folder and with the name form GetTempFileNameA produces; DeleteDownloadFile deletes
 * only what IsDownloadFile accepts.
 */
#include "DownloadedDatabaseFile.h"

#include "KerloPaths.h"

#include <windows.h>

#include <string.h>

namespace {

// The temporary folder with its trailing backslash, or "" when it does not fit.
std::string TempFolder() {
  char folder[KERLO_PATH_SIZE] = "";
  DWORD n = GetTempPathA(sizeof folder, folder);
  // A result equal to or above the buffer size means the path did not fit, so the folder is
  // refused rather than cut.
  if (n == 0 || n >= sizeof folder) return std::string();
  return folder;
}

std::string FullPath(const char* path) {
  char full[KERLO_PATH_SIZE] = "";
  DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
  if (n == 0 || n >= sizeof full) return std::string();
  return full;
}

}  // namespace

bool CreateDownloadFile(std::string& path) {
  path.clear();
  std::string folder = TempFolder();
  if (folder.empty()) return false;
  char name[MAX_PATH] = "";
  // Unique number 0: Windows picks a free name and creates the file.
  if (GetTempFileNameA(folder.c_str(), KERLO_TEMP_PREFIX, 0, name) == 0) return false;
  path = name;
  return true;
}

bool IsDownloadFile(const char* path) {
  if (!path || !*path) return false;
  std::string full = FullPath(path);
  // Both sides are resolved to full paths first, so relative forms compare alike.
  std::string folder = FullPath(TempFolder().c_str());
  if (full.empty() || folder.empty()) return false;
  if (folder.back() != '\\') folder += '\\';
  if (full.size() <= folder.size() || _strnicmp(full.c_str(), folder.c_str(), folder.size()) != 0)
    return false;
  std::string name = full.substr(folder.size());
  const size_t prefix = 3;  // GetTempFileNameA keeps three characters of the prefix
  // Example: "KerB3A.tmp" passes, as it has no backslash, is longer than 7 characters, starts with
  // "Ker" and ends with ".tmp".
  return name.find('\\') == std::string::npos && name.size() > prefix + 4 &&
         _strnicmp(name.c_str(), KERLO_TEMP_PREFIX, prefix) == 0 &&
         _stricmp(name.c_str() + name.size() - 4, ".tmp") == 0;
}

bool DeleteDownloadFile(const char* path) {
  if (!IsDownloadFile(path)) return false;
  return DeleteFileA(path) != 0;
}
