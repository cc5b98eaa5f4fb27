// A memory stream for download tests that records the size of every write,
// and can refuse one.
#pragma once
#include "StorageIO_Memory.h"

#include <string>
#include <vector>

class RecordingStream : public StorageIO_Memory {
public:
  RecordingStream() : StorageIO_Memory(SIO_DEFAULT_BLOCK) {}
  int Write(const void* data, int count) override {
    writes.push_back(count);
    if (static_cast<int>(writes.size()) == shortWriteAt) return count - 1;
    return StorageIO_Memory::Write(data, count);
  }
  std::string content() {
    return Size() > 0 ? std::string(static_cast<const char*>(GetData()), Size()) : "";
  }
  std::vector<int> writes;
  int shortWriteAt = 0;  // 1 = the first write stores one byte less
};
