/*
 * Implements the stream over a C stdio FILE opened in binary mode, with a 32 KB stdio buffer set
 * at Open. Each operation first checks that a file is open and reports misuse through DBG_ERROR,
 * returning -1. Error keeps the last failure, which is an errno code, the ferror flag, fclose's
 * result or -1. Open stores its own copy of the name, and Close or the destructor releases it.
 * Size and GetData save the file position and put it back afterwards, so they can be mixed with
 * reads and writes.
 */
#include "StorageIO_File.h"

#include "Dbg.h"

#include <errno.h>
#include <io.h>
#include <stdarg.h>
#include <stdlib.h>

namespace {
// Buffer size handed to setvbuf: 0x8000 is 32768 bytes.
const int kFileBufferSize = 0x8000;
}

StorageIO_File::~StorageIO_File() {
  try {
    // Close also frees and clears FileName, so the free below then receives NULL.
    if (File) Close();
    free(FileName);  // a name left by a stream that never opened a file
  } catch (...) {
    DBG_WARNING("StorageIO_File::~StorageIO_File() unknown exception");
  }
}

// Only SIO_MODE_READ, SIO_MODE_READWRITE and SIO_MODE_CREATE map to fopen modes. Each failure
// returns -1 and leaves no file open.
int StorageIO_File::Open(const char* fileName, int openMode) {
  if (!fileName) {
    DBG_ERROR("StorageIO_File::Open() Wrong parameter _FileName == NULL");
    return -1;
  }
  if (File) {
    // Opening twice would lose the open file.
    DBG_ERROR(DbgFormat("StorageIO_File::Open() File %s is already open", Name()));
    return -1;
  }
  const char* mode = openMode == SIO_MODE_READ        ? "rb"
                     : openMode == SIO_MODE_READWRITE ? "r+b"
                     : openMode == SIO_MODE_CREATE    ? "w+b"
                                                      : nullptr;
  if (!mode) {
    Error = -1;
    DBG_ERROR(DbgFormat("StorageIO_File::Open() Unknown _OpenMode = %d", openMode));
    return -1;
  }
  FILE* file = fopen(fileName, mode);
  if (!file) {
    Error = -1;
    DBG_ERROR(DbgFormat("StorageIO_File::Open() Can't open file %s", fileName));
    return -1;
  }
  // The name is copied only after fopen succeeds, so a failed copy can close the file and leave
  // the stream without a half-open state.
  char* name = StorageIOCopyName(fileName);
  if (!name) {
    DBG_ERROR(DbgFormat("StorageIO_File::Open() : Can not allocate %d bytes",
                        static_cast<int>(strlen(fileName) + 1)));
    fclose(file);
    return -1;
  }
  // setvbuf must come before any I/O on the stream, which is why it follows fopen directly.
  setvbuf(file, nullptr, _IOFBF, kFileBufferSize);
  // Releases a name left from an earlier state before the new one is adopted.
  free(FileName);
  FileName = name;
  File = file;
  Error = 0;
  return 0;
}

// Returns fclose's result, which is 0 or EOF. On a stream that is already closed it only clears
// the name and returns the Error left from before.
int StorageIO_File::Close() {
  if (File) {
    Error = fclose(File);
    File = nullptr;
  }
  free(FileName);
  FileName = nullptr;
  return Error;
}

int StorageIO_File::Seek(int offset, int origin) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Seek() File is not open");
    return -1;
  }
  // Any origin other than 1 or 2 counts from the start.
  int whence = origin == 1 ? SEEK_CUR : origin == 2 ? SEEK_END : SEEK_SET;
  if (fseek(File, offset, whence) != 0) {
    Error = errno;
    DBG_ERROR(DbgFormat("StorageIO_File::Seek() Can't seek _Offset %d _Origin %d File %s", offset,
                        origin, Name()));
    return -1;
  }
  // The new position comes from ftell, so a seek past the end reports that offset.
  return Tell();
}

int StorageIO_File::Tell() {
  if (!File) {
    DBG_ERROR("StorageIO_File::Tell() File is not open");
    return -1;
  }
  long position = ftell(File);
  if (position < 0) {
    Error = errno;
    DBG_ERROR(DbgFormat("StorageIO_File::Tell() Can not Tell code %d File %s", -1, Name()));
    return -1;
  }
  return static_cast<int>(position);
}

int StorageIO_File::Size() {
  if (!File) {
    DBG_ERROR("StorageIO_File::Size() File is not open");
    return -1;
  }
  // Seeking to the end writes out bytes still in the stdio buffer (they belong
  // to the length too); a flush would instead drop a read stream's buffer and
  // with it the position. The position is restored afterwards.
  long position = ftell(File);
  // If the position cannot be read or the end cannot be reached, the length comes from the
  // descriptor under the stream. That length may not yet include bytes still in the stdio buffer.
  if (position < 0 || fseek(File, 0, SEEK_END) != 0) return static_cast<int>(_filelength(_fileno(File)));
  long length = ftell(File);
  fseek(File, position, SEEK_SET);
  return static_cast<int>(length);
}

int StorageIO_File::Flush() {
  if (!File) {
    DBG_ERROR("StorageIO_File::Flush() File is not open");
    return -1;
  }
  if (fflush(File) != 0) {
    Error = errno;
    DBG_ERROR(DbgFormat("StorageIO_File::Flush() Can not flush File %s", Name()));
    return -1;
  }
  return 0;
}

int StorageIO_File::Read(void* buffer, int count) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Read() File is not open");
    return -1;
  }
  if (!buffer || count <= 0) {
    DBG_ERROR(DbgFormat("StorageIO_File::Read() Wrong parameters _Data = %p, _Length = %d, File %s",
                        buffer, count, Name()));
    return -1;
  }
  // Example: a request for 100 bytes with 40 left makes fread return 40 and set the end flag, so
  // 40 is returned; the next call returns 0.
  size_t n = fread(buffer, 1, static_cast<size_t>(count), File);
  if (n == static_cast<size_t>(count)) return count;
  if (feof(File) && !ferror(File)) return static_cast<int>(n);
  // Error holds ferror's nonzero flag here, not an errno code.
  Error = ferror(File);
  DBG_ERROR(DbgFormat("StorageIO_File::Read() Can not read %d bytes from %p File %s", count,
                      buffer, Name()));
  return -1;
}

int StorageIO_File::Gets(char* buffer, int size) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Gets() File is not open");
    return -1;
  }
  if (!buffer || size <= 0) {
    DBG_ERROR(DbgFormat("StorageIO_File::Gets() Wrong parameters _Str = %p, _Length = %d, File %s",
                        static_cast<void*>(buffer), size, Name()));
    return -1;
  }
  // The result is how far the file position moved, which in binary mode equals the characters
  // fgets stored, newline included. Example: the line "ab\n" with size 10 gives 3.
  long before = ftell(File);
  if (!fgets(buffer, size, File)) {
    // End of file and read errors both come back as 0 with an empty buffer.
    buffer[0] = 0;
    return 0;
  }
  return static_cast<int>(ftell(File) - before);
}

int StorageIO_File::Write(const void* data, int count) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Write() File is not open");
    return -1;
  }
  if (!data || count <= 0) {
    // The data is bytes, not text: only its address is shown.
    DBG_ERROR(DbgFormat("StorageIO_File::Write() Wrong parameters _Data == %p, _Length = %d File %s",
                        data, count, Name()));
    return -1;
  }
  if (fwrite(data, 1, static_cast<size_t>(count), File) != static_cast<size_t>(count)) {
    Error = ferror(File);
    DBG_ERROR(DbgFormat("StorageIO_File::Write() Can not write %d bytes from %p File %s", count,
                        data, Name()));
    return -1;
  }
  return count;
}

int StorageIO_File::Puts(const char* text) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Puts() File is not open");
    return -1;
  }
  if (!text) {
    DBG_ERROR(DbgFormat("StorageIO_File::Puts() Wrong parameters _Str == NULL, File %s", Name()));
    return -1;
  }
  // Lines written by this kind always end in CR LF, and the result counts those two characters.
  return Printf("%s\r\n", text);
}

int StorageIO_File::Printf(const char* format, ...) {
  if (!File) {
    DBG_ERROR("StorageIO_File::Printf() File is not open");
    return -1;
  }
  if (!format) {
    DBG_ERROR(
        DbgFormat("StorageIO_File::Printf() Wrong parameters _Format == NULL, File %s", Name()));
    return -1;
  }
  va_list args;
  va_start(args, format);
  int n = vfprintf(File, format, args);
  va_end(args);
  if (n < 0) {
    Error = ferror(File);
    DBG_ERROR(DbgFormat("StorageIO_File::Printf() Can not vfprintf File %s", Name()));
    return -1;
  }
  return n;
}

int StorageIO_File::GetData(void* buffer, int size) {
  int length = Size();
  if (!File) {
    DBG_ERROR("StorageIO_File::GetData() File is not open");
    return -1;
  }
  // The buffer must hold the whole file; a size of exactly Size() is enough.
  if (!buffer || length < 0 || size < length) {
    DBG_ERROR(DbgFormat(
        "StorageIO_File::GetData() Wrong parameters _Buffer = %p, _BufferSize = %d, File %s",
        buffer, size, Name()));
    return -1;
  }
  int position = Tell();
  if (position < 0) return position;
  // Reading starts at offset 0 whatever the current position, and the position saved above is put
  // back afterwards.
  if (Seek(0, 0) < 0) return -1;
  // Reads up to size bytes, so with a larger buffer the result is the file length.
  int result = Read(buffer, size);
  Seek(position, 0);
  return result;
}
