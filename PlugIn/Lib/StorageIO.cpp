/*
 * Creates a StorageIO of a given type code and adds helpers shared by all streams: the whole
 * content copied into a malloc block, a copied name, and text lines or formatted text through the
 * stream's Read and Write. Allocation failures give back null instead of throwing.
 */
#include "StorageIO.h"

#include "Dbg.h"
#include "StorageIO_File.h"
#include "StorageIO_FileBuf.h"
#include "StorageIO_Memory.h"

#include <new>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

StorageIO* StorageIO::Get(int type) {
  switch (type) {
    case SIO_TYPE_FILE:
      return new (std::nothrow) StorageIO_File();
    case SIO_TYPE_FILEBUF:
      return new (std::nothrow) StorageIO_FileBuf(SIO_DEFAULT_BLOCK);
    case SIO_TYPE_MEMORY:
      return new (std::nothrow) StorageIO_Memory(SIO_DEFAULT_BLOCK);
    default:
      DBG_ERROR(DbgFormat("StorageIO::Get unknown type %d", type));
      return nullptr;
  }
}

void* StorageIO::GetData() {
  int size = Size();
  if (size < 0) return nullptr;
  // The block is the caller's, to be released with FreeData; an empty stream may get null from
  // malloc(0).
  void* block = malloc(static_cast<size_t>(size));
  if (!block) return nullptr;
  if (GetData(block, size) < 0) {
    free(block);
    return nullptr;
  }
  return block;
}

int StorageIO::FreeData(void* block) {
  free(block);
  return 0;
}

char* StorageIOCopyName(const char* name) {
  size_t n = strlen(name) + 1;
  char* copy = static_cast<char*>(malloc(n));
  if (copy) memcpy(copy, name, n);
  return copy;
}

int StorageIOReadLine(StorageIO& stream, char* buffer, int size) {
  int stored = 0;
  // Reads one byte at a time, keeping room for the terminator; a trailing carriage return is
  // dropped, so "ab\r\n" gives "ab" and 2, and a longer line leaves its rest for the next call.
  while (stored < size - 1) {
    char c;
    int rc = stream.Read(&c, 1);
    if (rc < 0) return rc;
    if (rc == 0) break;
    if (c == '\n') {
      if (stored > 0 && buffer[stored - 1] == '\r') --stored;
      break;
    }
    buffer[stored++] = c;
  }
  buffer[stored] = 0;
  return stored;
}

int StorageIOWriteLine(StorageIO& stream, const char* text, bool crlf) {
  int total = 0;
  if (text) total += stream.Write(text, static_cast<int>(strlen(text)));
  if (crlf) total += stream.Write("\r", 1);
  total += stream.Write("\n", 1);
  return total;
}

int StorageIOWriteFormatted(StorageIO& stream, const char* format, va_list args) {
  const int kBufferSize = 8192;
  char text[kBufferSize];
  int n = vsnprintf(text, sizeof text, format, args);
  if (n < 0) return -1;
  // vsnprintf reports the full length, so a longer text is written cut to 8191 bytes.
  if (n >= kBufferSize) n = kBufferSize - 1;  // cut to the buffer
  return stream.Write(text, n);
}
