// gwGmalloc, gwGrealloc and gwGfree over the heap of gw_globalheap.
#include "gw_memory.h"

#include <stdio.h>

#include "gw_globalheap.h"

namespace {
// Builds a text such as "gwGmalloc() out of memory (7)", hands it to gwerror with code -2 and
// returns NULL for the caller to pass on.
void* OutOfMemory(const char* function, int tag) {
  char text[80];
  snprintf(text, sizeof text, "%s() out of memory (%d)", function, tag);
  gwerror(-2, text);
  return nullptr;
}
}  // namespace

void* gwGmalloc(unsigned int size, int tag) {
  void* pointer = gwheap_alloc(size);
  return pointer ? pointer : OutOfMemory("gwGmalloc", tag);
}

void* gwGrealloc(void* block, unsigned int size, int tag) {
  if (!block) return gwGmalloc(size, tag);
  // A block from another allocator gives NULL without any message to gwerror, and it is left
  // untouched.
  if (!gwheap_owns(block)) return nullptr;
  void* pointer = gwheap_realloc(block, size);
  return pointer ? pointer : OutOfMemory("gwGrealloc", tag);
}

int gwGfree(void* block) {
  // The ownership check keeps foreign pointers from reaching gwheap_free.
  if (block && gwheap_owns(block)) gwheap_free(block);
  return 0;
}
