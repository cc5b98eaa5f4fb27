// Movable blocks of the Windows global heap, each locked while it lives; the
// locked pointer finds its block again through GlobalHandle.
#include "gw_globalheap.h"

#include <windows.h>

#include <string.h>

namespace {
// A zero-byte movable block is created discarded and cannot be locked.
SIZE_T AtLeastOne(unsigned int size) { return size ? size : 1; }
}  // namespace

void* gwheap_alloc(unsigned int size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, AtLeastOne(size));
  if (!block) return nullptr;
  void* pointer = GlobalLock(block);
  if (!pointer) GlobalFree(block);
  return pointer;
}

bool gwheap_owns(void* pointer) { return pointer && GlobalHandle(pointer) != nullptr; }

void* gwheap_realloc(void* pointer, unsigned int size) {
  HGLOBAL block = GlobalHandle(pointer);
  if (!block) return nullptr;
  // A new block first, the old one released only once the contents moved: a
  // failure anywhere (allocation or lock) leaves the caller's block as it was.
  void* moved = gwheap_alloc(size);
  if (!moved) return nullptr;
  SIZE_T kept = GlobalSize(block);
  if (kept > size) kept = size;
  memcpy(moved, pointer, kept);
  gwheap_free(pointer);
  return moved;
}

void gwheap_free(void* pointer) {
  HGLOBAL block = pointer ? GlobalHandle(pointer) : nullptr;
  if (!block) return;
  GlobalUnlock(block);
  GlobalFree(block);
}
