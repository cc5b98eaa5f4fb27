// A whole file read into memory, up to a size the caller names. A read error
// is a failure, never the end of the file: what is read is the whole file or
// nothing.
#pragma once

#include <string>

enum WholeFileResult {
  WHOLE_FILE_READ = 0,
  WHOLE_FILE_NOT_OPENED = -1,  // missing, or cannot be opened for reading
  WHOLE_FILE_TOO_LARGE = -2,   // larger than maxBytes (nothing read)
  WHOLE_FILE_READ_FAILED = -3,  // a read failed before the end
  WHOLE_FILE_NO_MEMORY = -4,
};

// Reads the file path into bytes (emptied first, and empty after a failure).
WholeFileResult ReadWholeFile(const char* path, unsigned long long maxBytes, std::string& bytes);
