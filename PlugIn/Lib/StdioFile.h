// A stdio file closed on every path, unless it was closed (and checked) on
// purpose: the last buffer reaches the disk only at fclose.
#pragma once

#include <stdio.h>

struct StdioFile {
  FILE* file;
  explicit StdioFile(FILE* f) : file(f) {}
  ~StdioFile() {
    if (file) fclose(file);
  }
  StdioFile(const StdioFile&) = delete;
  StdioFile& operator=(const StdioFile&) = delete;
  // true when the file closed cleanly.
  bool close() {
    bool ok = fclose(file) == 0;
    file = nullptr;
    return ok;
  }
};
