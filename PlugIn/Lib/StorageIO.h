// The plug-in's byte stream over a named file: open in one of three modes,
// position, read and write bytes, lines and formatted text, and take the whole
// content at once. StorageIO::Get makes one of three kinds: a stdio file
// (StorageIO_File), a file with a window buffer of its own (StorageIO_FileBuf)
// and a memory image written back on Flush (StorageIO_Memory).
// Sizes and positions are 32-bit; failures return -1 (or a kind's own code)
// and are reported through the report facility.
#pragma once

#include <stdarg.h>

enum {
  SIO_TYPE_FILE = 1,
  SIO_TYPE_FILEBUF = 2,
  SIO_TYPE_MEMORY = 3,
};

enum {
  SIO_MODE_READ = 1,       // an existing file, read only
  SIO_MODE_READWRITE = 2,  // an existing file, read and write
  SIO_MODE_CREATE = 3,     // create or truncate, read and write
};

// Window of the buffered-file kind and growth step of the memory kind.
enum { SIO_DEFAULT_BLOCK = 262140 };

class StorageIO {
public:
  // A new stream of the given type (SIO_TYPE_...), or NULL for an unknown
  // type (reported). The caller deletes it.
  static StorageIO* Get(int type);

  virtual int Open(const char* fileName, int openMode) = 0;
  virtual int Close() = 0;
  // origin: 0 from the start, 1 from the current position, 2 from the end.
  // Returns the new position.
  virtual int Seek(int offset, int origin) = 0;
  virtual int Tell() = 0;
  virtual int Size() = 0;
  virtual int Flush() = 0;
  // Bytes read, 0 at the end.
  virtual int Read(void* buffer, int count) = 0;
  virtual int Gets(char* buffer, int size) = 0;
  virtual int Write(const void* data, int count) = 0;
  virtual int Puts(const char* text) = 0;
  virtual int Printf(const char* format, ...)
#ifdef __GNUC__
      __attribute__((format(gnu_printf, 2, 3)))
#endif
      = 0;
  // The name given to Open; NULL when closed.
  virtual const char* GetFileName() const = 0;
  // The whole content in a block to be released with FreeData, or NULL.
  virtual void* GetData();
  // Copies the whole content into buffer; bytes copied or -1.
  virtual int GetData(void* buffer, int size) = 0;
  virtual int FreeData(void* block);
  virtual int GetError() const = 0;
  virtual ~StorageIO() {}
};

// Owned copy of a file name in a malloc'd block (NULL when out of memory);
// the streams keep their names this way.
char* StorageIOCopyName(const char* name);

// One line through stream.Read into buffer (size > 0), at most size - 1
// characters, without its LF or CR LF, always terminated. Characters stored,
// or the Read error.
int StorageIOReadLine(StorageIO& stream, char* buffer, int size);

// text (none for NULL) and a line end (CR LF when crlf, else LF) through
// stream.Write; the sum of what the writes returned.
int StorageIOWriteLine(StorageIO& stream, const char* text, bool crlf);

// The formatted text, cut to 8191 characters, through stream.Write; -1 when
// the format cannot be converted.
int StorageIOWriteFormatted(StorageIO& stream, const char* format, va_list args)
#ifdef __GNUC__
    __attribute__((format(gnu_printf, 2, 0)))
#endif
    ;
