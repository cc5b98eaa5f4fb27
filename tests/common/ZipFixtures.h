// Archives for tests, made and read with minizip itself, around the
// plug-in's wrappers: the names of the entries and entries stored as they
// are. For test programs that link minizip.
#pragma once

#include "TempFolder.h"

#include <unzip.h>
#include <zip.h>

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

}  // namespace zip_fixtures
