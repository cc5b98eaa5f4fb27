// StorageIO over a memory image of the whole file: loaded when opened, grown
// in steps while written, written back to the file only by Flush (modes 2 and
// 3). Seeking from the end means the position size minus offset.
#pragma once
#include "StorageIO.h"

class StorageIO_Memory : public StorageIO {
public:
  explicit StorageIO_Memory(int growth);
  ~StorageIO_Memory() override;

  int Open(const char* fileName, int openMode) override;
  int Close() override;
  int Seek(int offset, int origin) override;
  int Tell() override;
  int Size() override;
  int Flush() override;
  int Read(void* buffer, int count) override;
  int Gets(char* buffer, int size) override;
  int Write(const void* data, int count) override;
  int Puts(const char* text) override;
  int Printf(const char* format, ...) override;
  const char* GetFileName() const override { return FileName; }
  // The image itself (no copy), valid until the stream is next written,
  // grown, closed or destroyed; FreeData does nothing.
  void* GetData() override;
  int GetData(void* buffer, int size) override;
  int FreeData(void* block) override;
  int GetError() const override { return Error; }

protected:
  // Moves the content into a new zero-filled image of newCapacity bytes;
  // false when that is more than a 32-bit size or memory runs out.
  bool Grow(long long newCapacity);
  void FreeImage();

  int Mode = 0;
  char* Data = nullptr;
  int Growth;
  int Capacity = 0;
  int Position = 0;
  int Length = 0;
  char* FileName = nullptr;
  int Error = 0;
};
