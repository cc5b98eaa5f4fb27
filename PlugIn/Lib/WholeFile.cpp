#include "WholeFile.h"

#include "StdioFile.h"

#include <io.h>
#include <stdio.h>

#include <new>

WholeFileResult ReadWholeFile(const char* path, unsigned long long maxBytes, std::string& bytes) {
  bytes.clear();
  StdioFile file(path && *path ? fopen(path, "rb") : nullptr);
  if (!file.file) return WHOLE_FILE_NOT_OPENED;
  // The stated size bounds what is kept in memory before anything is read;
  // the reads below are bounded again, as the file may grow meanwhile.
  const long long size = _filelengthi64(_fileno(file.file));
  if (size < 0) return WHOLE_FILE_READ_FAILED;
  if (static_cast<unsigned long long>(size) > maxBytes) return WHOLE_FILE_TOO_LARGE;
  try {
    bytes.reserve(static_cast<size_t>(size));
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, file.file)) > 0) {
      if (bytes.size() + n > maxBytes) {
        bytes.clear();
        return WHOLE_FILE_TOO_LARGE;
      }
      bytes.append(chunk, n);
    }
  } catch (const std::bad_alloc&) {
    bytes.clear();
    return WHOLE_FILE_NO_MEMORY;
  }
  if (ferror(file.file)) {
    bytes.clear();
    return WHOLE_FILE_READ_FAILED;
  }
  return WHOLE_FILE_READ;
}
