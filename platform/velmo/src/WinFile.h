// Win32 file access of the database library: whole-file reads while others may
// read too, and replacing a file through a new temporary file so that a crash
// mid-write leaves either the old or the new file, never a broken one.
#pragma once
#include <windows.h>

#include <string>

#include "Store.h"

namespace velmo {

// Owns a Win32 file handle.
class FileHandle {
public:
  FileHandle() = default;
  explicit FileHandle(HANDLE h) : h_(h) {}
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  FileHandle(FileHandle&& other) noexcept : h_(other.release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }
  ~FileHandle() { reset(); }

  bool valid() const { return h_ != INVALID_HANDLE_VALUE && h_ != nullptr; }
  HANDLE get() const { return h_; }
  HANDLE release() {
    HANDLE h = h_;
    h_ = INVALID_HANDLE_VALUE;
    return h;
  }
  void reset(HANDLE h = INVALID_HANDLE_VALUE) {
    if (valid()) CloseHandle(h_);
    h_ = h;
  }

private:
  HANDLE h_ = INVALID_HANDLE_VALUE;
};

// Opens an existing file for reading; other processes may read it meanwhile but not
// change, delete or rename it while the handle is held.
FileHandle openSharedForReading(const std::wstring& path);
// Reads the whole file behind the handle from its start.
bool readAll(HANDLE file, Buffer& out);
// Writes bytes to a new temporary file in the same folder, flushes it and renames it
// over path. `held` (may be null) is the caller's own handle on path: it is closed
// for the rename and reopened afterwards, on success and on failure alike.
bool replaceFile(const std::wstring& path, const Buffer& bytes, FileHandle* held);
// ANSI code-page text to UTF-16 (file names given as narrow strings).
std::wstring widen(const char* text);

}  // namespace velmo
