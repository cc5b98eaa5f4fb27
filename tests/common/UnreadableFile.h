// A file that opens but cannot be read, as on a failing network drive: under
// Wine the Linux file /proc/self/mem answers a read at offset 0 with an I/O
// error.
#pragma once

#include <stdio.h>

// Its name, or NULL where no such file is at hand (the test then skips).
inline const char* UnreadableFile() {
  const char* path = "Z:\\proc\\self\\mem";
  FILE* probe = fopen(path, "rb");
  if (!probe) return nullptr;
  char byte;
  const bool readFails = fread(&byte, 1, 1, probe) == 0 && ferror(probe);
  fclose(probe);
  return readFails ? path : nullptr;
}
