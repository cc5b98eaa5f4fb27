/*
 * Sums the sizes of the busy blocks in every heap of the process, walking each heap while it is
 * locked. If GetProcessHeaps reports more heaps than the buffer holds, the list is fetched again
 * with a larger buffer.
 */
#include "HeapInUse.h"

#include <windows.h>

#include <vector>

size_t HeapBytesInUse() {
  std::vector<HANDLE> heaps(64);
  for (;;) {
    DWORD n = GetProcessHeaps(DWORD(heaps.size()), heaps.data());
    if (n <= heaps.size()) {
      heaps.resize(n);
      break;
    }
    heaps.resize(n + 16);
  }
  size_t total = 0;
  for (HANDLE heap : heaps) {
    if (!HeapLock(heap)) continue;
    PROCESS_HEAP_ENTRY entry;
    entry.lpData = nullptr;
    while (HeapWalk(heap, &entry))
      if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
    HeapUnlock(heap);
  }
  return total;
}
