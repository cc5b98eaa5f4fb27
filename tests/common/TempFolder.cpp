#include "TempFolder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <stdio.h>
#include <string.h>

#include <atomic>

namespace {
// Calls visit(name, isFolder) for every entry of folder but "." and "..".
template <typename Visit>
void ForEachEntry(const std::string& folder, Visit visit) {
  WIN32_FIND_DATAA found;
  HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    std::string name = found.cFileName;
    if (name != "." && name != "..") visit(name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
  } while (FindNextFileA(search, &found));
  FindClose(search);
}

void RemoveTree(const std::string& folder) {
  ForEachEntry(folder, [&](const std::string& name, bool isFolder) {
    std::string full = folder + "\\" + name;
    if (isFolder) {
      RemoveTree(full);
    } else {
      SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA(full.c_str());
    }
  });
  RemoveDirectoryA(folder.c_str());
}
}  // namespace

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  char temp[MAX_PATH];
  DWORD n = GetTempPathA(sizeof temp, temp);
  if (n == 0 || n >= sizeof temp) temp[0] = 0;
  // Programs run in parallel and a left-over folder may carry the same name:
  // only a folder this holder created is its own.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    char name[64];
    snprintf(name, sizeof name, "kerlotest_%lu_%lu_%d", static_cast<unsigned long>(GetCurrentProcessId()),
             static_cast<unsigned long>(GetTickCount()), ++counter);
    std::string candidate = std::string(temp) + name;
    if (CreateDirectoryA(candidate.c_str(), nullptr)) {
      path_ = candidate;
      return;
    }
  }
  ADD_FAILURE() << "cannot create a temporary folder under " << temp;
}

TempFolder::~TempFolder() {
  if (path_.empty()) return;
  // A file dialog makes the folder it showed the process's current folder,
  // and a current folder cannot be removed: step out of it first.
  char current[MAX_PATH] = "";
  DWORD n = GetCurrentDirectoryA(sizeof current, current);
  if (n > 0 && n < sizeof current && _strnicmp(current, path_.c_str(), path_.size()) == 0 &&
      (current[path_.size()] == 0 || current[path_.size()] == '\\'))
    SetCurrentDirectoryA(path_.substr(0, path_.find_last_of('\\') + 1).c_str());
  RemoveTree(path_);
}

int TempFolder::fileCount() const {
  int n = 0;
  if (!path_.empty()) ForEachEntry(path_, [&](const std::string&, bool) { ++n; });
  return n;
}

bool TempFolder::WriteFile(const std::string& path, const std::string& content) {
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(content.data(), 1, content.size(), f) == content.size();
  return fclose(f) == 0 && ok;
}

bool TempFolder::ReadFile(const std::string& path, std::string& content) {
  FILE* f = fopen(path.c_str(), "rb");
  if (!f) return false;
  content.clear();
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) content.append(buffer, n);
  bool ok = !ferror(f);
  fclose(f);
  return ok;
}

bool TempFolder::Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
