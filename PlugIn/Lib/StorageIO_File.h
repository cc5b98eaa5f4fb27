// StorageIO over a buffered stdio file (32 KB buffer).
#pragma once
#include "StorageIO.h"

#include <stdio.h>

// Holds at most one stdio FILE at a time. Open refuses while one is open, and Close or the
// destructor releases both the file and the name.
class StorageIO_File : public StorageIO {
public:
  StorageIO_File() = default;
  ~StorageIO_File() override;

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
  using StorageIO::GetData;
  int GetData(void* buffer, int size) override;
  int GetError() const override { return Error; }

private:
  const char* Name() const { return FileName ? FileName : ""; }

  // NULL while no file is open; every operation tests it first.
  FILE* File = nullptr;
  char* FileName = nullptr;
  // Last failure: errno, the ferror flag, fclose's result or -1.
  int Error = 0;
};
