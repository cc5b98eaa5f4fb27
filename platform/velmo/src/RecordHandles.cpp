/*
 * Hands out record handles from a free list that runs through their nextFree fields and is
 * refilled with chunks of 256 handles, which the pool keeps for its whole life. take pops a handle
 * and fills it from one store entry, give pushes it back, and dropIdleShares takes the buffer
 * shares from every handle on the list.
 */
#include "RecordHandles.h"

#include <new>

namespace velmo {
namespace {

constexpr size_t kChunk = 256;

}  // namespace

xvrec RecordHandlePool::take(const Store& store, size_t index) {
  if (index >= store.size()) return nullptr;
  if (!free_) {
    // With nothrow new, running out of memory gives nullptr here instead of an exception.
    std::unique_ptr<xvrecord[]> chunk(new (std::nothrow) xvrecord[kChunk]);
    if (!chunk) return nullptr;
    try {
      chunks_.push_back(std::move(chunk));
    } catch (...) {
      return nullptr;
    }
    xvrecord* block = chunks_.back().get();
    for (size_t i = 0; i < kChunk; ++i) {
      block[i].magic = 0;
      block[i].nextFree = i + 1 < kChunk ? &block[i + 1] : nullptr;
    }
    free_ = block;
  }
  xvrec rec = free_;
  free_ = rec->nextFree;
  rec->magic = kRecordMagic;
  const RecordRef& record = store.entries()[index].ref;
  // Assigning only when the owner differs leaves the buffer's use count unchanged in the usual
  // case, where the handle already shares that buffer.
  if (rec->ref.owner != record.owner) rec->ref.owner = record.owner;
  rec->ref.data = record.data;
  rec->ref.size = record.size;
  rec->generation = store.generation();
  rec->index = index;
  rec->nextFree = nullptr;
  return rec;
}

void RecordHandlePool::give(xvrec rec, SharedBuffer& dropped) {
  rec->magic = 0;
  // A use count of 1 means this handle holds the buffer's last share.
  if (rec->ref.owner.use_count() == 1) dropped = std::move(rec->ref.owner);
  rec->nextFree = free_;
  free_ = rec;
}

void RecordHandlePool::dropIdleShares(std::vector<SharedBuffer>& dropped) {
  for (xvrecord* rec = free_; rec; rec = rec->nextFree)
    if (rec->ref.owner) dropped.push_back(std::move(rec->ref.owner));
}

}  // namespace velmo
