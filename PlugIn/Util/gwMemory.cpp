/*
 * Exports C allocation functions over acad_malloc, acad_realloc and acad_free that report failures
 * through DBG_ERROR_IF. Also exports gwgetsubstring, which copies one separator-delimited field
 * into the caller's buffer and returns where the next field begins.
 */
#include "gwMemory.h"

#include "Dbg.h"

#include <acad/acadMemory.h>

extern "C" KERLO_EXPORT void* gwGmalloc(size_t size, int /*tag*/) {
  void* ret = acad_malloc(size);
  DBG_ERROR_IF(!ret, "Can not allocate memory.");
  return ret;
}

extern "C" KERLO_EXPORT void* gwGrealloc(void* block, size_t size, int /*tag*/) {
  // A NULL block goes straight to acad_malloc, so this path makes no failure report.
  if (!block) return acad_malloc(size);
  void* ret = acad_realloc(block, size);
  DBG_ERROR_IF(!ret, "Can not allocate memory.");
  return ret;
}

extern "C" KERLO_EXPORT int gwGfree(void* block) {
  if (block) acad_free(block);
  return 0;
}

extern "C" KERLO_EXPORT const char* gwgetsubstring(char* out, const char* text, char separator,
                                                   int index, int outSize) {
  if (out && outSize > 0) out[0] = 0;
  if (!out || !text || index < 0 || outSize <= 0) return nullptr;

  const char* p = text;
  // p moves on until index separators are passed; e.g. "a;b;c" with index 2 stops at 'c'.
  for (int passed = 0; passed < index; ++p) {
    if (*p == 0) return nullptr;
    if (*p == separator) ++passed;
  }
  // An empty last field counts as no field.
  if (*p == 0) return nullptr;

  int n = 0;
  for (; *p != 0 && *p != separator; ++p) {
    // Characters beyond outSize - 1 are dropped but still scanned, so the returned pointer lies
    // past the whole field even when out is cut short.
    if (n < outSize - 1) out[n++] = *p;
  }
  out[n] = 0;
  return *p == separator ? p + 1 : p;
}
