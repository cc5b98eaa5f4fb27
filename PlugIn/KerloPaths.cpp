/*
 * Locates the module folder and fills fixed path buffers, refusing any result that would not fit
 * with its terminator.
 */
#include "KerloPaths.h"

#include "ModuleFolder.h"

#include <windows.h>

#include <string.h>

std::string KerloModuleFolder() {
  // Without the module (a test program), the program's own folder.
  return ModuleFileFolder(GetModuleHandleA(KERLO_MODULE_FILE));
}

bool JoinPath(char* out, size_t size, const char* folder, const char* name) {
  if (!out || size == 0) return false;
  out[0] = 0;
  if (!folder || !name) return false;
  size_t a = strlen(folder), b = strlen(name);
  // Folder, backslash, name and terminator: 250 + 1 + 9 + 1 = 261 exceeds 260, refused.
  if (a + 1 + b + 1 > size) return false;
  memcpy(out, folder, a);
  out[a] = '\\';
  memcpy(out + a + 1, name, b + 1);
  return true;
}

bool CopyPath(char* out, size_t size, const char* path) {
  if (!out || !path || size == 0) return false;
  size_t n = strlen(path);
  if (n + 1 > size) return false;
  // memmove keeps an overlapping path correct.
  memmove(out, path, n + 1);
  return true;
}
