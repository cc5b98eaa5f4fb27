// A whole database or dictionary in memory: the declarations and the records sorted by
// key. Records are kept in their encoded form, inside the file image they were read
// from or inside a buffer of their own once changed; record handles share these
// buffers, so a handle stays readable whatever later happens to the store.
//
// File image (little-endian; see FORMAT.md):
//   magic[8] "VELMOZVD" or "VELMOWLX", u32 version 1, u32 header size 32,
//   u64 file size, u32 CRC-32 of the bytes after the header, u32 reserved 0,
//   u32 class count, { char[3] class, u8 n, symbol[n] }...
//   u32 attribute count, { u16 number, u16 element size, u8 n, layout[n], u8 m, name[m] }...
//   u32 record count, records in rising key order (Record.h)
#pragma once
#include <stdint.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Key.h"
#include "KeyIndex.h"
#include "Layout.h"
#include "Record.h"

namespace velmo {

enum class FileKind { Database, Dictionary };

struct AttributeDecl {
  Layout layout;
  std::string name;  // optional, a word
};

struct Declarations {
  std::map<std::string, std::string> classes;  // 3-character class id -> symbol
  std::map<uint16_t, AttributeDecl> attributes;
};

using Buffer = std::vector<uint8_t>;
using SharedBuffer = std::shared_ptr<const Buffer>;

struct RecordRef {
  SharedBuffer owner;  // keeps data alive
  const uint8_t* data = nullptr;
  uint32_t size = 0;
  RecordView view() const { return RecordView(data, size); }
};

struct Entry {
  Key key;
  RecordRef ref;
};

constexpr size_t kMaxSymbolLength = 24;
constexpr size_t kFileHeaderSize = 32;

class Store {
public:
  FileKind kind = FileKind::Database;
  Declarations declarations;

  Store();
  // Names the records as they are now: a copy keeps its original's generation, every
  // change of the records gives a new one, never used before by any store. A record's
  // index is good for as long as the generation it was taken in.
  uint64_t generation() const { return generation_; }
  const std::vector<Entry>& entries() const { return entries_; }
  size_t size() const { return entries_.size(); }
  // Index of the first entry with a key >= / > key (size() when none).
  size_t lowerBound(const Key& key) const;
  size_t upperBound(const Key& key) const;
  // Index of the entry with exactly this key (size() when none).
  size_t indexOf(const Key& key) const;
  const Entry* find(const Key& key) const;

  // Inserts or replaces the record with the same key.
  void put(const RecordRef& ref);
  void put(const Record& record);
  bool erase(const Key& key);
  // Builds the store from records; false (with the duplicate key in error) when two
  // records share a key.
  bool assign(const std::vector<Record>& records, std::string* error);

  // Reads a file image; false with a reason for anything that is not a valid file of
  // that kind (wrong magic, truncated, damaged, inconsistent).
  static bool load(const SharedBuffer& file, FileKind kind, Store& out, std::string* error);
  Buffer serialize() const;

private:
  // After every change of the entries: a new generation and the index rebuilt.
  void changed();

  std::vector<Entry> entries_;
  KeyIndex index_;
  uint64_t generation_;
};

}  // namespace velmo
