/*
 * Implements a stream held wholly in a calloc'd image. Open loads the named file in read and
 * read-write modes or starts empty, reads and writes work on the image, and Flush writes the image
 * back through a temporary file. Capacity is the allocated size, Length the content and Position
 * the cursor. Grow copies Length bytes into a zeroed block, so a gap between Length and a later
 * write reads as zeros. A non-NULL FileName marks the stream open, and most operations also
 * require Data. Close discards the image without writing it, so Flush must come first.
 */
#include "StorageIO_Memory.h"

#include "Dbg.h"
#include "StdioFile.h"

#include <windows.h>

#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {
const int kTextMode = 0x4000;  // open-mode bit asking for CR LF line ends
}  // namespace

// A growth of zero or less becomes 1, so each Grow in Write and Seek adds at least one spare byte.
StorageIO_Memory::StorageIO_Memory(int growth) : Growth(growth > 0 ? growth : 1) {}

StorageIO_Memory::~StorageIO_Memory() {
  try {
    Close();
    // Close returns early when there is no image and then leaves FileName set, so the free below
    // releases it.
    FreeImage();
    free(FileName);
  } catch (...) {
    DBG_WARNING("StorageIO_Memory::~StorageIO_Memory() unknown exception");
  }
}

void StorageIO_Memory::FreeImage() {
  free(Data);
  Data = nullptr;
  Capacity = 0;
}

bool StorageIO_Memory::Grow(long long newCapacity) {
  // All sizes are 32-bit: an image beyond INT_MAX cannot be addressed.
  if (newCapacity > INT_MAX || newCapacity < 0) return false;
  // calloc zeroes the new block, so bytes past Length are zero.
  char* image = static_cast<char*>(calloc(static_cast<size_t>(newCapacity), 1));
  if (!image) return false;
  // Only the first Length bytes are copied; the rest of the old capacity is not kept.
  if (Data) memcpy(image, Data, static_cast<size_t>(Length));
  free(Data);
  Data = image;
  Capacity = static_cast<int>(newCapacity);
  return true;
}

int StorageIO_Memory::Open(const char* fileName, int openMode) {
  if (!fileName || !*fileName) {
    DBG_ERROR("StorageIO_Memory::Open() : _FileName == NULL || *_FileName == 0");
    return -1;
  }
  char* name = StorageIOCopyName(fileName);
  if (!name) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Open() : Can not allocate %d bytes",
                        static_cast<int>(strlen(fileName) + 1)));
    return -1;
  }
  free(FileName);
  FileName = name;
  // Mode keeps the caller's value as given. Flush and Seek compare it, and Puts looks for the text
  // bit.
  Mode = openMode;
  Error = 0;
  FreeImage();  // any old image is replaced
  Length = 0;
  // A failed open leaves the stream closed.
  auto fail = [this]() {
    free(FileName);
    FileName = nullptr;
    Mode = 0;
    return -1;
  };

  // Only these modes read the file. SIO_MODE_CREATE and unknown modes start with an empty image,
  // whatever exists on disk.
  if (openMode == SIO_MODE_READ || openMode == SIO_MODE_READWRITE) {
    StdioFile file(fopen(fileName, "rb"));
    if (file.file) {
      fseek(file.file, 0, SEEK_END);
      long size = ftell(file.file);
      fseek(file.file, 0, SEEK_SET);
      if (size < 0 || size > INT_MAX) {
        DBG_ERROR(DbgFormat("StorageIO_Memory::Open() : Can not allocate %ld bytes", size));
        return fail();
      }
      // An empty file counts as no image: it gets a fresh one below.
      if (size > 0) {
        if (!Grow(size)) {
          DBG_ERROR(DbgFormat("StorageIO_Memory::Open() : Can not allocate %d bytes",
                              static_cast<int>(size)));
          return fail();
        }
        // Length takes what fread delivered, which may be less than the measured size.
        Length = static_cast<int>(fread(Data, 1, static_cast<size_t>(size), file.file));
      }
    } else if (openMode == SIO_MODE_READ) {
      // A missing file is an error only in read mode; read-write mode then starts empty. In both
      // cases an empty image is still made below.
      Error = errno;
    }
  }
  // Every successful open ends with an image of at least Growth bytes, which the other operations
  // rely on.
  if (!Data) {
    if (!Grow(Growth)) {
      DBG_ERROR(DbgFormat("StorageIO_Memory::Open() : Can not allocate %d bytes", Growth));
      return fail();
    }
  }
  Position = 0;
  // Returns 0, or in read mode with an unopenable file the errno, while the stream stays open on
  // an empty image.
  return Error;
}

int StorageIO_Memory::Close() {
  // Without an image nothing is open, so the name is kept and -1 returned.
  if (!Data) return -1;
  free(FileName);
  FileName = nullptr;
  Mode = Length = Position = 0;
  FreeImage();
  return 0;
}

int StorageIO_Memory::Seek(int offset, int origin) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Seek() File is not open");
    return -1;
  }
  // Origin 2 subtracts as in the buffered kind: with Length 100, Seek(10, 2) gives 90. An unknown
  // origin goes to offset 0, and negative targets clamp to 0.
  long long target = origin == 1   ? static_cast<long long>(Position) + offset
                     : origin == 2 ? static_cast<long long>(Length) - offset
                     : origin == 0 ? offset
                                   : 0;
  if (target < 0) target = 0;
  // Example: with Capacity 200 and Growth 64, a seek to 300 makes the capacity 364, and both
  // Position and Length become 300, with the gap zero-filled.
  if (target > Capacity) {
    long long newCapacity = target + Growth;
    if (!Grow(newCapacity)) {
      DBG_ERROR(DbgFormat("StorageIO_Memory::Seek() : Can not allocate %lld bytes", newCapacity));
      return -1;
    }
    Position = Length = static_cast<int>(target);
    return Position;
  }
  // Within the capacity, only read-write mode refuses a target past Length. Other modes move there
  // without changing Length.
  if (Mode == SIO_MODE_READWRITE && target > Length) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Seek() Can't seek _Offset %d _Origin %d File %s", offset,
                        origin, FileName));
    return -1;
  }
  Position = static_cast<int>(target);
  return Position;
}

int StorageIO_Memory::Tell() {
  if (!FileName) {
    DBG_ERROR("StorageIO_Memory::Tell() File is not open");
    return -1;
  }
  return Position;
}

int StorageIO_Memory::Size() {
  if (!FileName) {
    DBG_ERROR("StorageIO_Memory::Size() File is not open");
    return -1;
  }
  return Length;
}

int StorageIO_Memory::Flush() {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Flush() File is not open");
    return -1;
  }
  // Read-mode images are never written back, and this reports success.
  if (Mode != SIO_MODE_READWRITE && Mode != SIO_MODE_CREATE) return 0;

  // The new content goes to a file beside the old one first, so that a
  // failure leaves the old file as it was.
  std::string temporary = std::string(FileName) + ".sio~";
  StdioFile file(fopen(temporary.c_str(), "wb"));
  // Failures have separate codes: -3 when the temporary file cannot be created, and -2 when
  // writing, closing or renaming fails.
  if (!file.file) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Flush() Cannot create file %s", FileName));
    return -3;
  }
  bool written = fwrite(Data, 1, static_cast<size_t>(Length), file.file) ==
                 static_cast<size_t>(Length);
  if (!written) Error = errno;
  bool closed = file.close();
  // MoveFileExA with MOVEFILE_REPLACE_EXISTING puts the temporary file in place of the target. On
  // any failure the temporary file is deleted.
  if (!written || !closed ||
      !MoveFileExA(temporary.c_str(), FileName, MOVEFILE_REPLACE_EXISTING)) {
    if (written && !closed) Error = errno;
    DeleteFileA(temporary.c_str());
    DBG_ERROR(DbgFormat("StorageIO_Memory::Flush() Error writing to file File %s", FileName));
    return -2;
  }
  return 0;
}

int StorageIO_Memory::Write(const void* data, int count) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Write() File is not open");
    return -1;
  }
  // A zero count succeeds even with a NULL data pointer.
  if (count == 0) return 0;
  if (!data || count < 0) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Write() Wrong parameters _Data = %p, _Length = %d, File %s",
                        data, count, FileName));
    return -1;
  }
  // 64-bit sums: near 2 GiB a 32-bit sum would wrap and pass the test below.
  long long end = static_cast<long long>(Position) + count;
  if (end > Capacity) {
    long long newCapacity = end + Growth;
    // Example: Position 10, count 5, Capacity 12 and Growth 64 give an end of 15, past the
    // capacity, so the image grows to 79 bytes.
    if (end > INT_MAX || !Grow(newCapacity)) {
      DBG_ERROR(DbgFormat("StorageIO_Memory::Write() : Can not allocate %lld bytes", newCapacity));
      return -1;
    }
  }
  memcpy(Data + Position, data, static_cast<size_t>(count));
  // A write past Length extends it; a write inside it overwrites in place.
  Position += count;
  if (Position > Length) Length = Position;
  return count;
}

int StorageIO_Memory::Puts(const char* text) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Puts() File is not open");
    return -1;
  }
  // Lines end in CR LF only when the mode passed to Open carried the text bit.
  return StorageIOWriteLine(*this, text, (Mode & kTextMode) != 0);
}

int StorageIO_Memory::Printf(const char* format, ...) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Printf() File is not open");
    return -1;
  }
  if (!format) return -1;
  va_list args;
  va_start(args, format);
  // Output goes through Write, so it grows the image the same way.
  int n = StorageIOWriteFormatted(*this, format, args);
  va_end(args);
  return n;
}

int StorageIO_Memory::Read(void* buffer, int count) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Read() File is not open");
    return -1;
  }
  if (!buffer || count < 0) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Read() Wrong parameters _Data = %p, _Length = %d, File %s",
                        buffer, count, FileName));
    return -1;
  }
  if (Position >= Length) return 0;
  // Example: Length 100, Position 90 and count 50 copy 10 bytes.
  int n = count < Length - Position ? count : Length - Position;
  memcpy(buffer, Data + Position, static_cast<size_t>(n));
  Position += n;
  return n;
}

int StorageIO_Memory::Gets(char* buffer, int size) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::Gets() File is not open");
    return -1;
  }
  if (!buffer || size <= 0) {
    DBG_ERROR(DbgFormat("StorageIO_Memory::Gets() Wrong parameters _Str = %p, _Length = %d, File %s",
                        static_cast<void*>(buffer), size, FileName));
    return -1;
  }
  // Uses Read, so the position moves past the line and its line end.
  return StorageIOReadLine(*this, buffer, size);
}

// Returns the image itself, not a copy, so it stays valid only until the next Grow, Close or Open.
void* StorageIO_Memory::GetData() { return FileName ? Data : nullptr; }

int StorageIO_Memory::GetData(void* buffer, int size) {
  if (!FileName || !Data) {
    DBG_ERROR("StorageIO_Memory::GetData() File is not open");
    return -1;
  }
  if (!buffer || size < 0) {
    DBG_ERROR(DbgFormat(
        "StorageIO_Memory::GetData() Wrong parameters _Buffer = %p, _BufferSize = %d, File %s",
        buffer, size, FileName));
    return -1;
  }
  // A buffer smaller than Length receives only the first size bytes; the position does not change.
  int n = Length < size ? Length : size;
  memcpy(buffer, Data, static_cast<size_t>(n));
  return n;
}

// GetData hands out the image itself, so there is nothing to release here.
int StorageIO_Memory::FreeData(void*) { return 0; }
