// One record: its key, its attributes (number -> array of fixed-size elements) and
// an optional model block. Record is the editable form; RecordView reads the encoded
// form in place (the form records have in a file and in memory):
//   class[3] id[30] u16 attributeCount u32 modelLength
//   attributeCount x { u16 number, u16 elementSize, u32 byteSize, bytes }  (numbers rising)
//   modelLength bytes
#pragma once
#include <stddef.h>
#include <stdint.h>

#include <map>
#include <vector>

#include "Key.h"

namespace velmo {

struct Attribute {
  uint16_t elementSize = 1;
  std::vector<uint8_t> data;  // a whole number of elements
};

struct Record {
  Key key;
  std::map<uint16_t, Attribute> attributes;
  std::vector<uint8_t> model;  // empty: no model block
};

// Appends the encoded form of the record.
void encodeRecord(const Record& record, std::vector<uint8_t>& out);

struct AttributeView {
  uint16_t number = 0;
  uint16_t elementSize = 1;
  uint32_t size = 0;
  const uint8_t* data = nullptr;
  uint32_t count() const { return size / elementSize; }
};

constexpr size_t kRecordHeaderSize = kKeyLen + 2 + 4;
constexpr size_t kAttributeHeaderSize = 8;

// Read access to an encoded record that measure() has accepted.
class RecordView {
public:
  RecordView() = default;
  RecordView(const uint8_t* data, size_t size) : p_(data), size_(size) {}

  // Checks the encoded record at data (at most available bytes): attribute sizes in
  // bounds and whole elements, numbers rising, model in bounds. Sets *size on success.
  static bool measure(const uint8_t* data, size_t available, size_t* size);

  const Key& key() const { return *reinterpret_cast<const Key*>(p_); }
  uint16_t attributeCount() const;
  uint32_t modelLength() const;
  const uint8_t* modelData() const { return p_ + size_ - modelLength(); }
  bool find(uint16_t number, AttributeView& out) const;
  // Walks the attributes: start with offset 0; false after the last.
  bool next(size_t& offset, AttributeView& out) const;
  Record decode() const;
  const uint8_t* data() const { return p_; }
  size_t size() const { return size_; }

private:
  const uint8_t* p_ = nullptr;
  size_t size_ = 0;
};

}  // namespace velmo
