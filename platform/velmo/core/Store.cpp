/*
 * Holds a database or dictionary in memory as a vector of key and record-handle pairs kept in
 * rising key order, and converts it to and from the file image. load checks the header, checksum
 * and declarations, then leaves each record inside the shared file buffer, with the entry pointing
 * at it; put and assign encode records into new shared buffers. Every change to the entries goes
 * through changed(), which draws a fresh generation and rebuilds the KeyIndex. indexOf and find
 * rely on that rebuild having run after the last edit.
 */
#include "Store.h"

#include <algorithm>
#include <atomic>

#include "Bytes.h"
#include "Crc32.h"

namespace velmo {
namespace {

const char kDatabaseMagic[8] = {'V', 'E', 'L', 'M', 'O', 'Z', 'V', 'D'};
const char kDictionaryMagic[8] = {'V', 'E', 'L', 'M', 'O', 'W', 'L', 'X'};
constexpr uint32_t kVersion = 1;

const char* magicOf(FileKind kind) { return kind == FileKind::Database ? kDatabaseMagic : kDictionaryMagic; }

// Always returns false so callers can write `return fail(...)`; error may be null, and the message
// is then dropped.
bool fail(std::string* error, const char* message) {
  if (error) *error = message;
  return false;
}

// One counter for all stores in the process, atomic so stores on different threads never draw the
// same value; pre-increment means 0 is never handed out.
uint64_t newGeneration() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

// Lets lower_bound and upper_bound compare entries directly with a bare Key; both argument orders
// are needed because lower_bound calls (Entry, Key) and upper_bound calls (Key, Entry).
struct KeyLess {
  bool operator()(const Entry& e, const Key& k) const { return e.key < k; }
  bool operator()(const Key& k, const Entry& e) const { return k < e.key; }
};

// Reads the class table, then the attribute table. After a short read the loops stop and the
// truncation is reported once at the end. Class ids and attribute numbers must strictly rise,
// which rejects both duplicates and disorder.
bool readDeclarations(ByteReader& in, Declarations& out, std::string* error) {
  uint32_t classCount = in.u32();
  std::string last;
  for (uint32_t i = 0; i < classCount && in.ok(); ++i) {
    const uint8_t* id = in.take(kClassLen);
    uint8_t n = in.u8();
    const uint8_t* symbol = in.take(n);
    if (!in.ok()) break;
    std::string classId(reinterpret_cast<const char*>(id), kClassLen);
    std::string text(reinterpret_cast<const char*>(symbol), n);
    // The length limit is checked only after the bytes were taken. NUL bytes are refused in either
    // the class id or the symbol.
    if (n > kMaxSymbolLength || text.find('\0') != std::string::npos || classId.find('\0') != std::string::npos)
      return fail(error, "bad class symbol");
    if (i > 0 && classId <= last) return fail(error, "classes out of order");
    last = classId;
    out.classes[classId] = text;
  }
  uint32_t attributeCount = in.u32();
  // Starts below any uint16_t value so attribute number 0 is accepted as the first entry.
  long lastNumber = -1;
  for (uint32_t i = 0; i < attributeCount && in.ok(); ++i) {
    uint16_t number = in.u16();
    uint16_t elementSize = in.u16();
    uint8_t n = in.u8();
    const uint8_t* layoutText = in.take(n);
    uint8_t m = in.u8();
    const uint8_t* name = in.take(m);
    if (!in.ok()) break;
    if (long(number) <= lastNumber) return fail(error, "attribute declarations out of order");
    lastNumber = number;
    AttributeDecl decl;
    // The layout text must parse, and its element size must equal the size stored beside it.
    if (!parseLayout(std::string(reinterpret_cast<const char*>(layoutText), n), decl.layout, nullptr) ||
        decl.layout.elementSize != elementSize)
      return fail(error, "bad attribute layout");
    decl.name.assign(reinterpret_cast<const char*>(name), m);
    out.attributes[number] = decl;
  }
  return in.ok() ? true : fail(error, "truncated declarations");
}

// Relies on std::map iteration giving rising class ids and attribute numbers, which is the order
// readDeclarations demands; lengths are written as single bytes.
void writeDeclarations(const Declarations& decls, Buffer& out) {
  putU32(out, uint32_t(decls.classes.size()));
  for (const auto& c : decls.classes) {
    putBytes(out, c.first.data(), kClassLen);
    putU8(out, uint8_t(c.second.size()));
    putBytes(out, c.second.data(), c.second.size());
  }
  putU32(out, uint32_t(decls.attributes.size()));
  for (const auto& a : decls.attributes) {
    putU16(out, a.first);
    putU16(out, a.second.layout.elementSize);
    putU8(out, uint8_t(a.second.layout.text.size()));
    putBytes(out, a.second.layout.text.data(), a.second.layout.text.size());
    putU8(out, uint8_t(a.second.name.size()));
    putBytes(out, a.second.name.data(), a.second.name.size());
  }
}

}  // namespace

Store::Store() : generation_(newGeneration()) {}

size_t Store::lowerBound(const Key& key) const {
  return size_t(std::lower_bound(entries_.begin(), entries_.end(), key, KeyLess()) - entries_.begin());
}

size_t Store::upperBound(const Key& key) const {
  return size_t(std::upper_bound(entries_.begin(), entries_.end(), key, KeyLess()) - entries_.begin());
}

// Uses the KeyIndex rather than a binary search; changed() rebuilds it after every edit, so it
// always matches entries_.
size_t Store::indexOf(const Key& key) const {
  size_t i = index_.find(entries_, key);
  return i == KeyIndex::kNone ? entries_.size() : i;
}

const Entry* Store::find(const Key& key) const {
  size_t i = indexOf(key);
  return i < entries_.size() ? &entries_[i] : nullptr;
}

void Store::changed() {
  generation_ = newGeneration();
  index_.rebuild(entries_);
}

// The binary search keeps entries_ sorted. An equal key only swaps the handle, so the entry count
// stays the same.
void Store::put(const RecordRef& ref) {
  const Key& key = ref.view().key();
  size_t i = lowerBound(key);
  if (i < entries_.size() && entries_[i].key == key)
    entries_[i].ref = ref;
  else
    entries_.insert(entries_.begin() + long(i), Entry{key, ref});
  changed();
}

void Store::put(const Record& record) {
  auto buffer = std::make_shared<Buffer>();
  encodeRecord(record, *buffer);
  RecordRef ref;
  ref.data = buffer->data();
  ref.size = uint32_t(buffer->size());
  // Moving the shared_ptr does not move the vector's storage, so the data pointer taken above
  // stays valid.
  ref.owner = std::move(buffer);
  put(ref);
}

bool Store::erase(const Key& key) {
  size_t i = lowerBound(key);
  if (i >= entries_.size() || entries_[i].key != key) return false;
  entries_.erase(entries_.begin() + long(i));
  changed();
  return true;
}

// Sorts pointers stably by key, so equal keys end up adjacent and one neighbour check finds any
// duplicate. entries_ is cleared only after that check, so a failure leaves the store unchanged.
// All records are encoded back to back into one buffer, and offsets gets one extra end mark. For
// example, records of 10, 20 and 5 bytes give offsets 0, 10, 30, 35, and record i spans
// offsets[i+1]-offsets[i] bytes.
bool Store::assign(const std::vector<Record>& records, std::string* error) {
  std::vector<const Record*> sorted;
  sorted.reserve(records.size());
  for (const Record& r : records) sorted.push_back(&r);
  std::stable_sort(sorted.begin(), sorted.end(), [](const Record* a, const Record* b) { return a->key < b->key; });
  auto buffer = std::make_shared<Buffer>();
  std::vector<size_t> offsets;
  for (size_t i = 0; i < sorted.size(); ++i) {
    if (i > 0 && sorted[i]->key == sorted[i - 1]->key) {
      if (error) *error = "two records (" + sorted[i]->key.classText() + "):" + sorted[i]->key.idText();
      return false;
    }
    offsets.push_back(buffer->size());
    encodeRecord(*sorted[i], *buffer);
  }
  offsets.push_back(buffer->size());
  entries_.clear();
  entries_.reserve(sorted.size());
  // Data pointers are taken only after all encoding is done, since growing the buffer earlier
  // could move its storage.
  for (size_t i = 0; i < sorted.size(); ++i) {
    RecordRef ref{buffer, buffer->data() + offsets[i], uint32_t(offsets[i + 1] - offsets[i])};
    entries_.push_back(Entry{sorted[i]->key, ref});
  }
  changed();
  return true;
}

bool Store::load(const SharedBuffer& file, FileKind kind, Store& out, std::string* error) {
  // Reset first, so a failed load leaves an empty store of the requested kind.
  out = Store();
  out.kind = kind;
  const Buffer& bytes = *file;
  if (bytes.size() < kFileHeaderSize) return fail(error, "too short for a header");
  if (memcmp(bytes.data(), magicOf(kind), 8) != 0) return fail(error, "not a file of this kind");
  // The version sits at offset 12 and the header size at offset 12; the stored file size at 16 and
  // the CRC at 24 are checked next, the CRC covering only the bytes after the header.
  if (getU32(&bytes[8]) != kVersion || getU32(&bytes[12]) != kFileHeaderSize)
    return fail(error, "unknown format version");
  if (getU64(&bytes[16]) != bytes.size()) return fail(error, "file size does not match (truncated?)");
  if (crc32(bytes.data() + kFileHeaderSize, bytes.size() - kFileHeaderSize) != getU32(&bytes[24]))
    return fail(error, "checksum does not match (damaged)");

  ByteReader in(bytes.data() + kFileHeaderSize, bytes.size() - kFileHeaderSize);
  if (!readDeclarations(in, out.declarations, error)) return false;
  uint32_t count = in.u32();
  if (!in.ok()) return fail(error, "truncated record table");
  if (kind == FileKind::Dictionary && count != 0) return fail(error, "a dictionary holds no records");
  // Each record takes at least kRecordHeaderSize bytes, so a larger count cannot fit in what
  // remains; this bounds the reserve below.
  if (count > in.left() / kRecordHeaderSize) return fail(error, "record count too large");
  out.entries_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    size_t size = 0;
    if (!RecordView::measure(in.pos(), in.left(), &size) || size > UINT32_MAX)
      return fail(error, "damaged record");
    // The ref shares ownership of the whole file image, so the record bytes are not copied.
    RecordRef ref{file, in.pos(), uint32_t(size)};
    const Key& key = ref.view().key();
    // Keys must strictly rise, which rejects duplicates as well as misordered records.
    if (!out.entries_.empty() && !(out.entries_.back().key < key)) return fail(error, "records out of order");
    out.entries_.push_back(Entry{key, ref});
    in.skip(size);
  }
  if (in.left() != 0) return fail(error, "bytes after the last record");
  out.changed();
  return true;
}

Buffer Store::serialize() const {
  Buffer out;
  // The extra 64 bytes are headroom for the declarations.
  size_t total = kFileHeaderSize + 64;
  for (const Entry& e : entries_) total += e.ref.size;
  out.reserve(total);
  putBytes(out, magicOf(kind), 8);
  putU32(out, kVersion);
  putU32(out, uint32_t(kFileHeaderSize));
  putU64(out, 0);  // file size, set below
  putU32(out, 0);  // checksum, set below
  putU32(out, 0);
  writeDeclarations(declarations, out);
  putU32(out, uint32_t(entries_.size()));
  for (const Entry& e : entries_) putBytes(out, e.ref.data, e.ref.size);
  // Patched last, once the size and body are final. Writing the header does not change the CRC,
  // because it covers only the bytes after offset kFileHeaderSize.
  setU64(out, 16, out.size());
  setU32(out, 24, crc32(out.data() + kFileHeaderSize, out.size() - kFileHeaderSize));
  return out;
}

}  // namespace velmo
