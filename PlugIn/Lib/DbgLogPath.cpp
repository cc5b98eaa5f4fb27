#include "DbgLogPath.h"

#include <string.h>

namespace {
// Joins head (its first headLength bytes) and tail into out when the whole
// result and its terminator fit.
bool Join(const char* head, size_t headLength, const char* tail, char* out, size_t outSize) {
  if (!out || outSize == 0) return false;
  size_t tailLength = strlen(tail);
  if (headLength + tailLength + 1 > outSize) return false;
  memcpy(out, head, headLength);
  memcpy(out + headLength, tail, tailLength + 1);
  return true;
}
}  // namespace

bool DbgLogPathBeside(const char* modulePath, char* out, size_t outSize) {
  if (!modulePath) return false;
  const char* lastBackslash = strrchr(modulePath, '\\');
  if (!lastBackslash) return false;
  return Join(modulePath, (size_t)(lastBackslash - modulePath), "\\" DBG_LOG_NAME, out, outSize);
}

bool DbgLogPathInTemp(const char* tempFolder, char* out, size_t outSize) {
  if (!tempFolder || !*tempFolder) return false;
  return Join(tempFolder, strlen(tempFolder), "\\" DBG_LOG_NAME, out, outSize);
}
