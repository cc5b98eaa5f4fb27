/*
 * Gives each test its own new folder under the system temp directory and deletes it with
 * everything in it when the object goes away; also offers whole-file write and read helpers and an
 * existence check.
 */
#include "TempFolder.h"

#include <windows.h>

#include <stdio.h>

namespace {
// Deletes the folder's contents first, going into subfolders, because RemoveDirectoryA only
// removes an empty folder.
void RemoveTree(const std::string& folder) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      std::string name = found.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = folder + "\\" + name;
      if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(full);
      else {
        // Clears read-only and other attributes, since DeleteFileA refuses a read-only file.
        SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(full.c_str());
      }
    } while (FindNextFileA(search, &found));
    FindClose(search);
  }
  RemoveDirectoryA(folder.c_str());
}
}  // namespace

TempFolder::TempFolder() {
  // Keeps apart two folders made by one process within the same tick.
  static int counter = 0;
  char temp[MAX_PATH];
  DWORD n = GetTempPathA(sizeof temp, temp);
  // If the temp path fails or does not fit, it becomes empty, so the folder is made in the current
  // directory.
  if (n == 0 || n >= sizeof temp) temp[0] = 0;
  char name[64];
  snprintf(name, sizeof name, "kerlotest_%lu_%lu_%d", static_cast<unsigned long>(GetCurrentProcessId()),
           static_cast<unsigned long>(GetTickCount()), ++counter);
  path_ = std::string(temp) + name;
  CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

bool TempFolder::WriteFile(const std::string& path, const std::string& content) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(content.data(), 1, content.size(), f) == content.size();
  // A short write or a failed close, which may lose buffered bytes, both return false.
  return fclose(f) == 0 && ok;
}

bool TempFolder::ReadFile(const std::string& path, std::string& content) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  content.clear();
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
  // fread returns 0 both at end of file and on error; ferror tells them apart, and an empty file
  // gives empty content and true.
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool TempFolder::Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
