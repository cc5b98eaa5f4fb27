/*
 * Implements the Win32 file access: opening for shared reading, reading a whole file in chunks,
 * replacing a file by writing and flushing a temporary file in its folder and moving it over the
 * target, and converting ANSI text to UTF-16.
 */
#include "WinFile.h"

namespace velmo {

FileHandle openSharedForReading(const std::wstring& path) {
  return FileHandle(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
}

bool readAll(HANDLE file, Buffer& out) {
  LARGE_INTEGER size;
  // Sizes above 0x7FFFFFFF bytes are refused.
  if (!GetFileSizeEx(file, &size) || size.QuadPart < 0 || uint64_t(size.QuadPart) > 0x7FFFFFFFull) return false;
  LARGE_INTEGER zero;
  zero.QuadPart = 0;
  // The handle may already stand past the start, so the read begins with a seek back to offset 0.
  if (!SetFilePointerEx(file, zero, nullptr, FILE_BEGIN)) return false;
  out.resize(size_t(size.QuadPart));
  size_t done = 0;
  while (done < out.size()) {
    // Each read asks for at most 16 MiB (1 << 24 bytes), so the count always fits a DWORD.
    DWORD chunk = DWORD(out.size() - done > (1u << 24) ? (1u << 24) : out.size() - done);
    DWORD got = 0;
    if (!ReadFile(file, out.data() + done, chunk, &got, nullptr)) return false;
    // A read of zero bytes means the end of the file was reached early.
    if (got == 0) break;
    done += got;
  }
  out.resize(done);  // a file that shrank meanwhile fails the format check
  return true;
}

namespace {

std::wstring folderOf(const std::wstring& path) {
  size_t slash = path.find_last_of(L"\\/");
  // A path with no separator gives "."; a separator at index 0 keeps just that one character, so
  // the root stays a folder.
  return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash == 0 ? 1 : slash);
}

bool writeNewFile(const std::wstring& path, const Buffer& bytes) {
  FileHandle f(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!f.valid()) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = DWORD(bytes.size() - done > (1u << 24) ? (1u << 24) : bytes.size() - done);
    DWORD written = 0;
    // A write of zero bytes counts as a failure, so the loop cannot spin forever.
    if (!WriteFile(f.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  // The data are flushed to disk before the caller moves the file over the target.
  return FlushFileBuffers(f.get()) != 0;
}

}  // namespace

bool replaceFile(const std::wstring& path, const Buffer& bytes, FileHandle* held) {
  wchar_t temp[MAX_PATH + 1];
  // GetTempFileNameW with 0 creates the empty file itself; keeping it in the target's folder lets
  // the move stay on one volume.
  if (GetTempFileNameW(folderOf(path).c_str(), L"zvd", 0, temp) == 0) return false;
  if (!writeNewFile(temp, bytes)) {
    DeleteFileW(temp);
    return false;
  }
  // The held handle shares only reading, so it would block the move over path; it is closed first.
  if (held) held->reset();
  bool moved = MoveFileExW(temp, path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!moved) DeleteFileW(temp);
  // If the reopen fails, held is left invalid.
  if (held) *held = openSharedForReading(path);
  return moved;
}

std::wstring widen(const char* text) {
  if (!text || !*text) return std::wstring();
  // The count includes the terminator; for "abc", n is 4, and the resize below trims out to 3.
  int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
  if (n <= 0) return std::wstring();
  std::wstring out(size_t(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text, -1, &out[0], n);
  out.resize(size_t(n - 1));
  return out;
}

}  // namespace velmo
