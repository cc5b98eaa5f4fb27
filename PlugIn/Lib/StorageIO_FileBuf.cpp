/*
 * Implements a stream on a low-level descriptor with its own window buffer, keeping the logical
 * position and length itself rather than asking the descriptor. The window is either a read cache
 * (WindowStart, WindowFill) or a write collector (WindowWriting, with WindowOffset bytes not yet
 * written). Switching from writing to reading, moving the position while collecting, or
 * overflowing the window first calls WritePending. ReadAt and WriteAt place the descriptor before
 * each transfer, so its own pointer never carries state. Length grows as soon as writes pass the
 * end, before the bytes reach the disk.
 */
#include "StorageIO_FileBuf.h"

#include "Dbg.h"

#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

// A window size of zero or less, or a failed malloc, leaves WindowBuffer NULL. Open then refuses
// every file with -1.
StorageIO_FileBuf::StorageIO_FileBuf(int windowSize) : WindowSize(windowSize) {
  WindowBuffer = windowSize > 0 ? static_cast<char*>(malloc(static_cast<size_t>(windowSize)))
                                : nullptr;
  if (!WindowBuffer)
    DBG_WARNING(DbgFormat("StorageIO_FileBuf::StorageIO_FileBuf() : Can not allocate %d bytes",
                          windowSize));
}

StorageIO_FileBuf::~StorageIO_FileBuf() {
  try {
    Close();
    free(WindowBuffer);
  } catch (...) {
    DBG_WARNING("StorageIO_FileBuf::~StorageIO_FileBuf() unknown exception");
  }
}

// Open never sets _O_WRONLY, so only the read-write and create modes count as writable.
bool StorageIO_FileBuf::Writable() const { return (Flags & (_O_WRONLY | _O_RDWR)) != 0; }

int StorageIO_FileBuf::ReadAt(int offset, void* buffer, int count) {
  // _lseek must land exactly on offset. Any other result, including -1, fails before a transfer is
  // tried.
  if (_lseek(Handle, offset, SEEK_SET) != offset) return -1;
  return _read(Handle, buffer, static_cast<unsigned>(count));
}

int StorageIO_FileBuf::WriteAt(int offset, const void* data, int count) {
  if (_lseek(Handle, offset, SEEK_SET) != offset) return -1;
  return _write(Handle, data, static_cast<unsigned>(count));
}

// Nothing is written unless the window is collecting. Afterwards the window starts just after the
// written bytes and stays in collecting mode, so further writes continue from there.
int StorageIO_FileBuf::WritePending() {
  if (!WindowWriting || WindowOffset == 0) return 0;
  int count = WindowOffset;
  if (WriteAt(WindowStart, WindowBuffer, count) != count) {
    Error = errno;
    return -1;
  }
  WindowStart += count;
  WindowOffset = 0;
  return count;
}

int StorageIO_FileBuf::Open(const char* fileName, int openMode) {
  if (!fileName || !*fileName) {
    DBG_ERROR("StorageIO_FileBuf::Open() Wrong parameter _FileName == NULL");
    return -1;
  }
  // Without the window no I/O is possible, so the open fails here without a report; the
  // constructor has already warned.
  if (!WindowBuffer) return -1;
  if (IsOpen()) {
    // Opening twice would lose the open descriptor.
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Open() File %s is already open", Name()));
    return -1;
  }
  // Every mode includes _O_BINARY; only READWRITE and CREATE add _O_RDWR, which Writable tests
  // later.
  int flags = openMode == SIO_MODE_READ        ? _O_BINARY
              : openMode == SIO_MODE_READWRITE ? _O_BINARY | _O_RDWR
              : openMode == SIO_MODE_CREATE    ? _O_BINARY | _O_CREAT | _O_TRUNC | _O_RDWR
                                               : -1;
  if (flags < 0) {
    Error = -1;
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Open() Unknown _OpenMode = %d", openMode));
    return -1;
  }
  // The name is copied before _open, so a failed copy leaves no descriptor to close.
  char* name = StorageIOCopyName(fileName);
  if (!name) {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Open() : Can not allocate %d bytes",
                        static_cast<int>(strlen(fileName) + 1)));
    return -1;
  }
  // The permission bits matter only when _O_CREAT makes a new file.
  int handle = _open(fileName, flags, _S_IREAD | _S_IWRITE);
  if (handle < 0) {
    Error = errno;
    free(name);
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Open() Can't open file %s", fileName));
    return -1;
  }
  free(FileName);
  FileName = name;
  Handle = handle;
  Flags = flags;
  // Length is read once here. From then on Write keeps it, not the descriptor.
  long length = _filelength(handle);
  Length = length > 0 ? static_cast<int>(length) : 0;
  // A fresh open starts with an empty read window at offset 0.
  Position = WindowOffset = WindowStart = WindowFill = 0;
  WindowWriting = false;
  Error = 0;
  return 0;
}

int StorageIO_FileBuf::Close() {
  bool flushed = true;
  // Collected bytes are written only for writable descriptors. A failure stays in Error, because
  // the close result below does not overwrite it then.
  if (IsOpen() && Writable() && WritePending() < 0) {
    flushed = false;
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Flush() Can not flush File %s", Name()));
  }
  // rc stays -1 when nothing was open, which is reported and returned as a failure.
  int rc = IsOpen() ? _close(Handle) : -1;
  if (flushed) Error = rc != 0 ? errno : 0;
  free(FileName);
  FileName = nullptr;
  Handle = -1;
  // All state returns to closed, so the object can open another file with the same window buffer.
  Position = Length = WindowOffset = WindowStart = WindowFill = 0;
  WindowWriting = false;
  if (rc != 0) {
    DBG_ERROR("StorageIO_FileBuf::Close() File is not open");
    return -1;
  }
  // Collected bytes that could not be written are lost: that is a failure.
  return flushed ? 0 : -1;
}

int StorageIO_FileBuf::Seek(int offset, int origin) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Seek() File is not open");
    return -1;
  }
  // Origin 2 subtracts: with Length 1000, Seek(10, 2) gives 990 and Seek(-10, 2) gives 1010.
  // Origins other than 1 and 2 count from the start.
  long long target = origin == 1   ? static_cast<long long>(Position) + offset
                     : origin == 2 ? static_cast<long long>(Length) - offset
                                   : offset;
  // A target past the end is refused only while the window covers it; one
  // beyond the window is taken (a later write there extends the file).
  const bool inWindow = target >= WindowStart && target < static_cast<long long>(WindowStart) + WindowSize;
  // Example with WindowStart 0, WindowSize 262140 and Length 1000: target 2000 is refused, while
  // target 300000 is accepted.
  if (target < 0 || target > 0x7FFFFFFF || (target > Length && inWindow)) {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Seek() Can't seek _Offset %d _Origin %d File %s",
                        offset, origin, Name()));
    return -1;
  }
  // While collecting, a move to another offset first writes the collected bytes, then restarts an
  // empty collection at the target.
  if (WindowWriting && target != Position) {
    if (WritePending() < 0) {
      DBG_ERROR(DbgFormat(
          "StorageIO_FileBuf::Seek() Can't seek flush _Offset %d _Origin %d File %s", offset,
          origin, Name()));
      return -1;
    }
    WindowStart = static_cast<int>(target);
  }
  Position = static_cast<int>(target);
  if (!WindowWriting && target > Length) {
    // Nothing of the file lies there: the window starts afresh at the target.
    WindowStart = Position;
    WindowFill = 0;
  }
  // For reading, WindowOffset is relative to WindowStart and may fall outside the filled part;
  // Read checks the window bounds itself.
  if (!WindowWriting) WindowOffset = Position - WindowStart;
  return Position;
}

int StorageIO_FileBuf::Tell() {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Tell() File is not open");
    return -1;
  }
  return Position;
}

int StorageIO_FileBuf::Size() {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Size() File is not open");
    return -1;
  }
  return Length;
}

int StorageIO_FileBuf::Flush() {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Flush() File is not open");
    return -1;
  }
  int written = WritePending();
  if (written < 0) {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Flush() Can not flush File %s", Name()));
    return -1;
  }
  return written;
}

int StorageIO_FileBuf::Write(const void* data, int count) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Write() File is not open");
    return -1;
  }
  if (!WindowBuffer) {
    DBG_ERROR("StorageIO_FileBuf::Write() Buffer is NULL");
    return -1;
  }
  // A zero count succeeds without touching the window.
  if (count == 0) return 0;
  // The sum is taken in 64 bits, so Position plus count cannot wrap past INT_MAX unnoticed.
  if (!data || count < 0 || static_cast<long long>(Position) + count > 0x7FFFFFFF) {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Write() Can not write %d bytes from %p File %s", count,
                        data, Name()));
    return -1;
  }
  auto fail = [&]() {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Write() Can not write %d bytes from %p File %s", count,
                        data, Name()));
    return -1;
  };
  // Start collecting at the position (the window may have held read bytes).
  if (!WindowWriting || Position != WindowStart + WindowOffset) {
    if (WritePending() < 0) return fail();
    WindowWriting = true;
    WindowFill = 0;
    WindowStart = Position;
    WindowOffset = 0;
  }
  // Example with a 262140-byte window: 262100 bytes collected and a 100-byte write leave 40 free.
  // The 262100 bytes are written first, and collection restarts at Position.
  if (WindowSize - WindowOffset < count) {
    if (WritePending() < 0) return fail();
    WindowStart = Position;
  }
  // A write larger than the whole window goes straight to the file at Position, and the empty
  // collection resumes just after it.
  if (count > WindowSize) {
    if (WriteAt(Position, data, count) != count) {
      Error = errno;
      return fail();
    }
    WindowStart = Position + count;
  } else {
    memcpy(WindowBuffer + WindowOffset, data, static_cast<size_t>(count));
    WindowOffset += count;
  }
  Position += count;
  // Length follows the furthest byte written even while that byte is only in the window, so Size
  // counts collected bytes.
  if (Position > Length) Length = Position;
  return count;
}

int StorageIO_FileBuf::Puts(const char* text) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Puts() File is not open");
    return -1;
  }
  // Open sets _O_BINARY in every mode and never _O_TEXT, so lines written here end in LF.
  return StorageIOWriteLine(*this, text, (Flags & _O_TEXT) != 0);
}

int StorageIO_FileBuf::Printf(const char* format, ...) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Printf() File is not open");
    return -1;
  }
  if (!format) {
    DBG_ERROR(
        DbgFormat("StorageIO_FileBuf::Printf() Wrong parameters _Format == NULL, File %s", Name()));
    return -1;
  }
  va_list args;
  va_start(args, format);
  // The formatted text goes through Write, so it collects in the window like any other write.
  int n = StorageIOWriteFormatted(*this, format, args);
  va_end(args);
  return n;
}

int StorageIO_FileBuf::Read(void* buffer, int count) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Read() File is not open");
    return -1;
  }
  if (!buffer) {
    DBG_ERROR("StorageIO_FileBuf::Read() _Data is NULL");
    return -1;
  }
  if (!WindowBuffer) {
    DBG_ERROR("StorageIO_FileBuf::Read() Buffer is NULL");
    return -1;
  }
  // Switching to reading writes the collection and empties the window, so the next read fills the
  // window from the file.
  if (WindowWriting) {
    // Collected bytes reach the file before anything is read back.
    if (WritePending() < 0) {
      DBG_ERROR(DbgFormat("StorageIO_FileBuf::Flush() Can not flush File %s", Name()));
      return -1;
    }
    WindowWriting = false;
    WindowFill = 0;
  }
  // Example: Length 1000, Position 990 and count 50 deliver only 10 bytes.
  if (count <= 0 || Position >= Length) return 0;
  int remaining = count < Length - Position ? count : Length - Position;
  char* out = static_cast<char*>(buffer);
  int delivered = 0;
  while (remaining > 0) {
    int n;
    // Bytes already in the window are copied without touching the file.
    if (Position >= WindowStart && Position < WindowStart + WindowFill) {
      int available = WindowStart + WindowFill - Position;
      n = remaining < available ? remaining : available;
      memcpy(out, WindowBuffer + (Position - WindowStart), static_cast<size_t>(n));
    } else if (remaining >= WindowSize) {
      n = ReadAt(Position, out, remaining);  // large requests bypass the window
    } else {
      // Otherwise the window is refilled from Position and the loop retries, now taking the first
      // branch.
      int filled = ReadAt(Position, WindowBuffer, WindowSize);
      if (filled > 0) {
        WindowStart = Position;
        WindowFill = filled;
        continue;
      }
      // A fill of 0 ends the loop early, and -1 becomes the read error below.
      n = filled;
    }
    if (n < 0) {
      Error = errno;
      DBG_ERROR(DbgFormat("StorageIO_FileBuf::Read() Can not write %d bytes from %p File %s",
                          count, buffer, Name()));
      return -1;
    }
    if (n == 0) break;  // the file ended early
    out += n;
    delivered += n;
    remaining -= n;
    Position += n;
  }
  // Keeps WindowOffset in step with the read position for the reading state.
  WindowOffset = Position - WindowStart;
  return delivered;
}

int StorageIO_FileBuf::Gets(char* buffer, int size) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::Gets() File is not open");
    return -1;
  }
  if (!buffer || size <= 0) {
    DBG_ERROR(DbgFormat("StorageIO_FileBuf::Gets() Wrong parameters _Str = %p, _Length = %d, File %s",
                        static_cast<void*>(buffer), size, Name()));
    return -1;
  }
  // Line reading goes through Read, so it shares the window and the position.
  return StorageIOReadLine(*this, buffer, size);
}

int StorageIO_FileBuf::GetData(void* buffer, int size) {
  if (!IsOpen()) {
    DBG_ERROR("StorageIO_FileBuf::GetData() File is not open");
    return -1;
  }
  int length = Size();
  // The buffer must hold the whole Length, collected bytes included; Read writes those to the file
  // first.
  if (!buffer || length < 0 || size < length) {
    DBG_ERROR(DbgFormat(
        "StorageIO_FileBuf::GetData() Wrong parameters _Buffer = %p, _BufferSize = %d, File %s",
        buffer, size, Name()));
    return -1;
  }
  int position = Tell();
  // Reading starts at offset 0, and the earlier position is put back afterwards.
  if (Seek(0, 0) < 0) return -1;
  int result = Read(buffer, size);
  Seek(position, 0);
  return result;
}
