/*
 * Wraps malloc, realloc and free, with a countdown that makes one chosen allocation fail.
 */
#include "acad/acadMemory.h"

#include <stdlib.h>

namespace {
int g_failCountdown = 0;  // 0: off; otherwise the calls left until one fails

bool ShouldFail() {
  if (g_failCountdown <= 0) return false;
  // With n = 3 the first two calls succeed, the third returns null, and the countdown is then off
  // again.
  return --g_failCountdown == 0;
}
}  // namespace

extern "C" ACSTUB_API void* acad_malloc(size_t size) {
  if (ShouldFail()) return nullptr;
  return malloc(size ? size : 1);
}

extern "C" ACSTUB_API void* acad_realloc(void* block, size_t size) {
  if (ShouldFail()) return nullptr;
  return realloc(block, size ? size : 1);
}

extern "C" ACSTUB_API void acad_free(void* block) { free(block); }

extern "C" ACSTUB_API void acstubFailAllocation(int n) { g_failCountdown = n > 0 ? n : 0; }
