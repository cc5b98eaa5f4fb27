#include "ZipArchive.h"

#include "StdioFile.h"

#include <io.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include <unzip.h>
#include <zip.h>
#include <zlib.h>

namespace {
const unsigned kChunkSize = 1024;
const int kCompressionLevel = 9;
const unsigned long kExternalAttributes = 128;  // FILE_ATTRIBUTE_NORMAL

// Closes an archive being read.
struct UnzipArchive {
  unzFile handle = nullptr;
  bool entryOpen = false;
  ~UnzipArchive() {
    if (entryOpen) unzCloseCurrentFile(handle);
    if (handle) unzClose(handle);
  }
  // Closes the open entry; minizip checks its CRC here (UNZ_CRCERROR).
  int closeEntry() {
    entryOpen = false;
    return unzCloseCurrentFile(handle);
  }
};

zipFile OpenForAdding(const char* archive) {
  zlib_filefunc_def stdioFunctions;
  fill_fopen_filefunc(&stdioFunctions);
  int append = _access(archive, 0) == 0 ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE;
  return zipOpen2(archive, append, nullptr, &stdioFunctions);
}

// The methods this reader takes: stored and deflated, the ones written here.
bool MethodIsRead(unsigned long method) { return method == 0 || method == Z_DEFLATED; }

bool OpenEntry(zipFile zip, const char* entry) {
  zip_fileinfo info;
  memset(&info, 0, sizeof info);  // all date and time fields 0
  info.external_fa = kExternalAttributes;
  return zipOpenNewFileInZip(zip, entry, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                             kCompressionLevel) == ZIP_OK;
}

// Closes the entry and the archive after its content was written (result 0),
// or only the archive after a failure (the failure code stays the result).
int Finish(zipFile zip, int result) {
  if (result == 0 && zipCloseFileInZip(zip) != ZIP_OK) result = -6;
  if (zipClose(zip, nullptr) != ZIP_OK && result == 0) result = -7;
  return result;
}

// The archive ends with its whole end record ("PK\5\6", 22 bytes and the
// comment its length names). minizip reads bytes past the end of the file as
// zeros (its end-of-file code is its success code), so an archive cut inside
// that record would otherwise open as if it were whole.
bool EndsWithWholeEndRecord(const char* archive) {
  const size_t kRecord = 22, kLongestComment = 0xFFFF;
  StdioFile file(fopen(archive, "rb"));
  if (!file.file || _fseeki64(file.file, 0, SEEK_END) != 0) return false;
  const long long size = _ftelli64(file.file);
  if (size < static_cast<long long>(kRecord)) return false;
  const long long tail = size < static_cast<long long>(kRecord + kLongestComment) ? size : kRecord + kLongestComment;
  std::string bytes(static_cast<size_t>(tail), '\0');
  if (_fseeki64(file.file, size - tail, SEEK_SET) != 0 || fread(&bytes[0], 1, bytes.size(), file.file) != bytes.size())
    return false;
  // The last signature, as minizip takes it.
  const size_t at = bytes.rfind(std::string("PK\x05\x06", 4));
  if (at == std::string::npos || at + kRecord > bytes.size()) return false;
  const size_t comment = static_cast<unsigned char>(bytes[at + 20]) | static_cast<unsigned char>(bytes[at + 21]) << 8;
  return at + kRecord + comment == bytes.size();
}

// The archive opened and its entry found, with what the central directory
// states for it.
int LocateEntry(const char* archive, const char* entry, UnzipArchive& zip, unz_file_info64& info) {
  if (!archive || !EndsWithWholeEndRecord(archive)) return -1;
  zlib_filefunc_def stdioFunctions;
  fill_fopen_filefunc(&stdioFunctions);
  zip.handle = unzOpen2(archive, &stdioFunctions);
  if (!zip.handle) return -1;
  if (!entry || unzLocateFile(zip.handle, entry, 2 /* names without regard to case */) != UNZ_OK)
    return -2;
  if (unzGetCurrentFileInfo64(zip.handle, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return -3;
  return 0;
}

// Steps 1 to 3 of every extraction: the archive, the entry (refused when its
// method is not read here or its stated size passes maxBytes), the entry
// opened.
int OpenEntryForReading(const char* archive, const char* entry, unsigned long long maxBytes, UnzipArchive& zip) {
  unz_file_info64 info;
  const int located = LocateEntry(archive, entry, zip, info);
  if (located != 0) return located;
  if (!MethodIsRead(info.compression_method)) return UNZIP_UNSUPPORTED_METHOD;
  if (info.uncompressed_size > maxBytes) return UNZIP_TOO_LARGE;
  if (unzOpenCurrentFile(zip.handle) != UNZ_OK) return -3;
  zip.entryOpen = true;
  return 0;
}
}  // namespace

int ZipAddFile(const char* archive, const char* entry, const char* file) {
  if (!archive) return -1;
  if (!entry) return -2;
  // The file is opened before the archive, so that a missing file leaves the
  // archive untouched (no empty entry, no empty new archive).
  StdioFile input(file ? fopen(file, "rb") : nullptr);
  if (!input.file) return -4;
  zipFile zip = OpenForAdding(archive);
  if (!zip) return -1;
  if (!OpenEntry(zip, entry)) return Finish(zip, -2);

  char chunk[kChunkSize];
  size_t n;
  while ((n = fread(chunk, 1, sizeof chunk, input.file)) > 0) {
    if (zipWriteInFileInZip(zip, chunk, static_cast<unsigned>(n)) != ZIP_OK) return Finish(zip, -5);
  }
  // A read error ends the loop like the end of the file: it must not pass
  // for a complete entry.
  if (ferror(input.file)) return Finish(zip, -5);
  input.close();
  return Finish(zip, 0);
}

int ZipAddBuffer(const char* archive, const char* entry, const void* data, unsigned count) {
  if (!archive) return -1;
  if (!entry) return -2;
  zipFile zip = OpenForAdding(archive);
  if (!zip) return -1;
  if (!OpenEntry(zip, entry)) return Finish(zip, -2);
  if (count > 0 && (!data || zipWriteInFileInZip(zip, data, count) != ZIP_OK))
    return Finish(zip, -5);
  return Finish(zip, 0);
}

int UnzipToFile(const char* archive, const char* entry, const char* output, unsigned long long maxBytes) {
  UnzipArchive zip;
  int result = OpenEntryForReading(archive, entry, maxBytes, zip);
  if (result != 0) return result;
  StdioFile out(output ? fopen(output, "wb") : nullptr);
  if (!out.file) return -4;

  char chunk[kChunkSize];
  int n;
  while ((n = unzReadCurrentFile(zip.handle, chunk, sizeof chunk)) > 0) {
    if (fwrite(chunk, 1, static_cast<size_t>(n), out.file) != static_cast<size_t>(n)) {
      result = -5;
      break;
    }
  }
  if (n < 0) result = n;
  int closed = zip.closeEntry();
  if (result == 0 && closed != UNZ_OK) result = closed;  // CRC error
  if (!out.close() && result == 0) result = -5;          // last buffer not written
  return result;
}

int UnzipToString(const char* archive, const char* entry, std::string& out, unsigned long long maxBytes) {
  out.clear();
  UnzipArchive zip;
  int result = OpenEntryForReading(archive, entry, maxBytes, zip);
  if (result != 0) return result;

  char chunk[kChunkSize];
  int n;
  while ((n = unzReadCurrentFile(zip.handle, chunk, kChunkSize - 1)) > 0) {
    chunk[n] = 0;
    out += chunk;
  }
  int closed = zip.closeEntry();
  if (n < 0) return n;
  return closed != UNZ_OK ? closed : 0;
}

int ZipEntryMethod(const char* archive, const char* entry) {
  UnzipArchive zip;
  unz_file_info64 info;
  const int located = LocateEntry(archive, entry, zip, info);
  return located != 0 ? located : static_cast<int>(info.compression_method);
}
