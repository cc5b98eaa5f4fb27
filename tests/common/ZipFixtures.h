// Archives for tests, made and read with minizip itself, around the
// plug-in's wrappers: the names of the entries, entries stored as they are,
// and the compression method an entry states changed (as another tool would
// write it). For test programs that link minizip.
#pragma once

#include "TempFolder.h"

#include <unzip.h>
#include <zip.h>

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

namespace zip_fixtures {

// Names of the entries of an archive, in their order.
inline std::vector<std::string> EntryNames(const std::string& archive) {
  std::vector<std::string> names;
  unzFile zip = unzOpen(archive.c_str());
  if (!zip) return names;
  for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
    char name[256];
    unzGetCurrentFileInfo(zip, nullptr, name, sizeof name, nullptr, 0, nullptr, 0);
    names.push_back(name);
  }
  unzClose(zip);
  return names;
}

// Adds content as an entry stored without compression (method 0); the
// archive is created when missing. false on any failure.
inline bool AddStoredEntry(const std::string& archive, const char* entry, const std::string& content) {
  zipFile zip = zipOpen(archive.c_str(), TempFolder::Exists(archive) ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE);
  if (!zip) return false;
  zip_fileinfo info = {};
  bool ok = zipOpenNewFileInZip(zip, entry, &info, nullptr, 0, nullptr, 0, nullptr, 0, 0) == ZIP_OK &&
            zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size())) == ZIP_OK &&
            zipCloseFileInZip(zip) == ZIP_OK;
  return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Sets the compression method that entry states, in the central directory
// and in its local header (minizip refuses the two disagreeing). false when
// the archive cannot be read or written or holds no such entry.
inline bool StateMethod(const std::string& archive, const std::string& entry, uint16_t method) {
  std::string bytes;
  if (!TempFolder::ReadFile(archive, bytes)) return false;
  const size_t end = bytes.rfind(std::string("PK\x05\x06", 4));
  if (end == std::string::npos || end + 22 > bytes.size()) return false;
  uint16_t count;
  uint32_t at;
  memcpy(&count, &bytes[end + 10], 2);
  memcpy(&at, &bytes[end + 16], 4);
  for (uint16_t i = 0; i < count && at + 46 <= bytes.size(); ++i) {
    uint16_t nameLength, extraLength, commentLength;
    uint32_t local;
    memcpy(&nameLength, &bytes[at + 28], 2);
    memcpy(&extraLength, &bytes[at + 30], 2);
    memcpy(&commentLength, &bytes[at + 32], 2);
    memcpy(&local, &bytes[at + 42], 4);
    if (bytes.compare(at + 46, nameLength, entry) == 0 && local + 30 <= bytes.size()) {
      memcpy(&bytes[at + 10], &method, 2);
      memcpy(&bytes[local + 8], &method, 2);
      return TempFolder::WriteFile(archive, bytes);
    }
    at += 46u + nameLength + extraLength + commentLength;
  }
  return false;
}

}  // namespace zip_fixtures
