#include "ReplacementFile.h"

#include "KernelHandle.h"

#include <windows.h>

namespace {

// GetTempFileNameA keeps three characters of the prefix: the new file is
// "Kex" and four hexadecimal digits, ".tmp".
const char kReplacementPrefix[] = "Kex";

// The folder of path, with its trailing backslash; "" when the full path
// does not fit.
std::string FolderOf(const char* path) {
  char full[MAX_PATH] = "";
  char* name = nullptr;
  const DWORD n = GetFullPathNameA(path, sizeof full, full, &name);
  if (n == 0 || n >= sizeof full || !name) return std::string();
  return std::string(full, name);
}

// Writes what the system still holds of the file's data to the disk.
bool FlushToDisk(const char* path) {
  KernelHandle file(CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
  return file && FlushFileBuffers(file.Get());
}

}  // namespace

ReplacementFile::ReplacementFile(const char* target) : target_(target ? target : "") {
  if (target_.empty()) return;
  const std::string folder = FolderOf(target_.c_str());
  char name[MAX_PATH] = "";
  // Unique number 0: Windows picks a name no file has and creates the file
  // with it, exclusively.
  if (!folder.empty() && GetTempFileNameA(folder.c_str(), kReplacementPrefix, 0, name) != 0) path_ = name;
}

ReplacementFile::~ReplacementFile() {
  if (!path_.empty()) DeleteFileA(path_.c_str());
}

bool ReplacementFile::TargetReplaceable(const char* target) {
  const DWORD attributes = GetFileAttributesA(target);
  if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
  return (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

bool ReplacementFile::TakeTargetsPlace() {
  if (path_.empty() || !TargetReplaceable(target_.c_str())) return false;
  // The new file's data reaches the disk before the file takes the place, and
  // the move is on the disk before it counts as done: a power loss at any
  // moment leaves the target's name with the earlier file or the whole new one.
  if (!FlushToDisk(path_.c_str())) return false;
  if (!MoveFileExA(path_.c_str(), target_.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return false;
  path_.clear();  // it is the target now
  return true;
}
