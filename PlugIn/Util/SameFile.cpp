#include "SameFile.h"

#include <windows.h>

#include <string.h>

#include <string>

namespace {

// A file opened only to ask who it is; closed when the holder goes.
class FileIdentityHandle {
public:
  explicit FileIdentityHandle(const char* path)
      : handle_(CreateFileA(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr)) {}
  ~FileIdentityHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileIdentityHandle(const FileIdentityHandle&) = delete;
  FileIdentityHandle& operator=(const FileIdentityHandle&) = delete;

  // The volume and the file's number on it; false when the file is not there.
  bool Identity(BY_HANDLE_FILE_INFORMATION& info) const {
    return handle_ != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle_, &info);
  }

private:
  HANDLE handle_;
};

std::string FullPath(const char* path) {
  char full[MAX_PATH * 4];
  const DWORD n = GetFullPathNameA(path, sizeof full, full, nullptr);
  return n > 0 && n < sizeof full ? std::string(full, n) : std::string(path);
}

}  // namespace

bool NamesSameFile(const char* a, const char* b) {
  if (!a || !b || !*a || !*b) return false;
  if (_stricmp(FullPath(a).c_str(), FullPath(b).c_str()) == 0) return true;
  FileIdentityHandle fileA(a), fileB(b);
  BY_HANDLE_FILE_INFORMATION infoA, infoB;
  if (!fileA.Identity(infoA) || !fileB.Identity(infoB)) return false;
  if (infoA.nFileIndexHigh != infoB.nFileIndexHigh || infoA.nFileIndexLow != infoB.nFileIndexLow) return false;
  if (infoA.dwVolumeSerialNumber == infoB.dwVolumeSerialNumber) return true;
  // Two drives mapped onto one file system may give it different serial
  // numbers (or none): the same number there is the same file when its size
  // and last write agree too.
  return infoA.nFileSizeHigh == infoB.nFileSizeHigh && infoA.nFileSizeLow == infoB.nFileSizeLow &&
         CompareFileTime(&infoA.ftLastWriteTime, &infoB.ftLastWriteTime) == 0;
}
