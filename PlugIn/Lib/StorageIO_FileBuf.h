// StorageIO over a low-level file descriptor with one window buffer of its
// own: reads are served from the window, writes collect in it and reach the
// file, once and in order, on Flush, on a seek, when the window is full, when
// reading starts and on Close. Seeking from the end means size minus offset.
#pragma once
#include "StorageIO.h"

class StorageIO_FileBuf : public StorageIO {
public:
  explicit StorageIO_FileBuf(int windowSize);
  ~StorageIO_FileBuf() override;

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
  bool IsOpen() const { return Handle != -1; }
  bool Writable() const;
  const char* Name() const { return FileName ? FileName : ""; }
  // Writes the bytes collected in the window at their place in the file;
  // returns their number, or -1 with Error set.
  int WritePending();
  // Places the file pointer and reads or writes; -1 on failure.
  int ReadAt(int offset, void* buffer, int count);
  int WriteAt(int offset, const void* data, int count);

  int Handle = -1;
  int Flags = 0;
  int Position = 0;
  int Length = 0;
  // Reading: offset of the position within the window; writing: the number
  // of bytes collected and not yet written.
  int WindowOffset = 0;
  int WindowSize;
  char* WindowBuffer = nullptr;
  char* FileName = nullptr;
  int Error = 0;
  int WindowStart = 0;         // file offset of the window's first byte
  int WindowFill = 0;          // file bytes the window holds for reading
  bool WindowWriting = false;  // the window collects written bytes
};
