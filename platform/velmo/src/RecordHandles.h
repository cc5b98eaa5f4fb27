// Record handles and where they come from. A handle is a snapshot of one encoded
// record (sharing the store's buffer) and remembers where it stood in the store,
// so that the next record of a walk is one step on instead of a search.
//
// Walks and finds take and release a handle per record, so handles are kept in a
// pool instead of the heap: a released handle waits for the next take. The pool
// keeps its memory (as much as the most handles held at once) for the process.
// A released handle also keeps its share of the record's buffer, so that the next
// take of a record in the same buffer (the file image, nearly always) needs no
// change of the buffer's count; shares that would keep a buffer alive on their own
// are let go on release and when a database closes.
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <memory>
#include <vector>

#include "Store.h"
#include "Velmo640.h"

struct xvrecord {
  uint32_t magic;
  velmo::RecordRef ref;
  uint64_t generation;  // of the store the handle was taken from
  size_t index;         // of the record in that store, while its generation lasts
  xvrecord* nextFree;
};

namespace velmo {

constexpr uint32_t kRecordMagic = 0x5652454Bu;

class RecordHandlePool {
public:
  RecordHandlePool() = default;
  RecordHandlePool(const RecordHandlePool&) = delete;
  RecordHandlePool& operator=(const RecordHandlePool&) = delete;

  // A handle on entry `index` of the store; nullptr when index is past the end or
  // memory runs out.
  xvrec take(const Store& store, size_t index);
  // Marks the handle released and keeps it for the next take. When its share is the
  // last of the buffer, the share moves to `dropped`, for the caller to free after
  // the lock.
  void give(xvrec rec, SharedBuffer& dropped);
  // Released handles let go of their shares (into `dropped`), so that the buffers of
  // a closed database are freed.
  void dropIdleShares(std::vector<SharedBuffer>& dropped);

private:
  std::vector<std::unique_ptr<xvrecord[]>> chunks_;
  xvrecord* free_ = nullptr;
};

}  // namespace velmo
