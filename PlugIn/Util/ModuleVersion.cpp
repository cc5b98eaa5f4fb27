/*
 * Reads a module's fixed version information and formats its product version as dotted text.
 * VersionBlock frees the version buffer on every return after it has been allocated.
 */
#include "ModuleVersion.h"

#include "gwMemory.h"

#include <stdio.h>
#include <string.h>

namespace {
// Frees the version block on every path.
struct VersionBlock {
  void* data = nullptr;
  ~VersionBlock() { gwGfree(data); }
};
}  // namespace

char* GetModuleVersion(HMODULE module, char* buffer, int size) {
  if (!buffer || size <= 0) return nullptr;
  // Cleared first, so every failure return leaves an empty text behind.
  buffer[0] = 0;
  if (!module) module = GetModuleHandleA("Kerlo_R25_x64.arx");
  if (!module) return nullptr;

  char path[MAX_PATH + 1] = {};
  DWORD n = GetModuleFileNameA(module, path, sizeof path);
  // A count equal to the buffer size means the path was cut, so it is treated as a failure.
  if (n == 0 || n >= sizeof path) return nullptr;

  DWORD ignored = 0;
  DWORD blockSize = GetFileVersionInfoSizeA(path, &ignored);
  if (blockSize == 0) return nullptr;
  VersionBlock block;
  block.data = gwGmalloc(blockSize, 0);
  if (!block.data || !GetFileVersionInfoA(path, 0, blockSize, block.data)) return nullptr;

  VS_FIXEDFILEINFO* info = nullptr;
  UINT infoSize = 0;
  // The root query "\\" yields the VS_FIXEDFILEINFO; its size is checked before any field is read.
  if (!VerQueryValueA(block.data, "\\", reinterpret_cast<void**>(&info), &infoSize) || !info ||
      infoSize < sizeof(VS_FIXEDFILEINFO))
    return nullptr;

  const unsigned parts[4] = {HIWORD(info->dwProductVersionMS), LOWORD(info->dwProductVersionMS),
                             HIWORD(info->dwProductVersionLS), LOWORD(info->dwProductVersionLS)};
  size_t used = 0;
  for (unsigned part : parts) {
    if (part == 0) continue;
    // Only the first part written goes without a leading dot. snprintf returns the length it
    // wanted, so a value at or above the room left means the text was cut, and the whole result is
    // dropped.
    int w = snprintf(buffer + used, static_cast<size_t>(size) - used, used ? ".%u" : "%u", part);
    if (w < 0 || static_cast<size_t>(w) >= static_cast<size_t>(size) - used) {
      buffer[0] = 0;
      return nullptr;
    }
    used += static_cast<size_t>(w);
  }
  return buffer;
}
