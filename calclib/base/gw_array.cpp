// gwarray: grows by exactly one element per append.
#include "gw_array.h"

#include <string.h>

#include "gw_memory.h"

int gwarray_init(gwarray* array, int elemSize) {
  array->data = nullptr;
  array->count = 0;
  array->elemSize = elemSize;
  return 0;
}

void gwarray_free(gwarray* array) {
  gwarray_reset(array);
  array->elemSize = 0;
}

void gwarray_reset(gwarray* array) {
  gwGfree(array->data);
  array->data = nullptr;
  array->count = 0;
}

int gwarray_append(gwarray* array, const void* element) {
  // Sizes beyond the 32-bit block size (or from a broken header) are treated
  // as memory that cannot be had.
  const long long bytes = static_cast<long long>(array->count + 1LL) * array->elemSize;
  void* grown = nullptr;
  if (bytes >= 0 && bytes <= 0xFFFFFFFFLL) grown = gwGrealloc(array->data, static_cast<unsigned>(bytes), 0);
  if (!grown) {
    // The elements collected so far stay: only the new one is lost.
    return gwerror(-2, "gwarray_append() out of memory");
  }
  array->data = grown;
  memcpy(static_cast<char*>(grown) + static_cast<long long>(array->count) * array->elemSize, element,
         array->elemSize);
  ++array->count;
  return 0;
}

int gwarray_set(gwarray* array, int index, const void* element) {
  if (index < 0 || index >= array->count) return -1;
  memcpy(static_cast<char*>(array->data) + static_cast<long long>(index) * array->elemSize, element,
         array->elemSize);
  return 0;
}

int gwarray_get(const gwarray* array, int index, void* out) {
  if (index < 0 || index >= array->count) {
    if (array->elemSize > 0) memset(out, 0, array->elemSize);
    return -1;
  }
  memcpy(out, static_cast<const char*>(array->data) + static_cast<long long>(index) * array->elemSize,
         array->elemSize);
  return 0;
}
