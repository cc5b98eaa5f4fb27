/*
 * Encodes a Record into the byte layout described in Record.h and reads that layout in place.
 * encodeRecord writes the key, the two counts, then each attribute in map order, so numbers rise,
 * and finally the model block. measure checks a buffer before a RecordView is built on it. next,
 * find and decode then walk the attributes by offset, relying on the model block sitting at the
 * very end of the record.
 */
#include "Record.h"

#include "Bytes.h"

namespace velmo {

void encodeRecord(const Record& record, std::vector<uint8_t>& out) {
  putBytes(out, record.key.bytes, kKeyLen);
  putU16(out, uint16_t(record.attributes.size()));
  putU32(out, uint32_t(record.model.size()));
  for (const auto& item : record.attributes) {
    putU16(out, item.first);
    putU16(out, item.second.elementSize);
    putU32(out, uint32_t(item.second.data.size()));
    putBytes(out, item.second.data.data(), item.second.data.size());
  }
  putBytes(out, record.model.data(), record.model.size());
}

bool RecordView::measure(const uint8_t* data, size_t available, size_t* size) {
  ByteReader in(data, available);
  in.skip(kKeyLen);
  uint16_t count = in.u16();
  uint32_t modelLength = in.u32();
  // Starts below every valid number so attribute 0 passes; each later number must be strictly
  // greater, which also rejects a number given twice.
  long last = -1;
  for (uint16_t i = 0; i < count && in.ok(); ++i) {
    uint16_t number = in.u16();
    uint16_t elementSize = in.u16();
    uint32_t bytes = in.u32();
    if (!in.ok() || long(number) <= last || elementSize == 0 || bytes % elementSize != 0) return false;
    last = number;
    in.skip(bytes);
  }
  in.skip(modelLength);
  if (!in.ok()) return false;
  *size = available - in.left();
  return true;
}

uint16_t RecordView::attributeCount() const { return getU16(p_ + kKeyLen); }
uint32_t RecordView::modelLength() const { return getU32(p_ + kKeyLen + 2); }

bool RecordView::next(size_t& offset, AttributeView& out) const {
  if (offset == 0) offset = kRecordHeaderSize;
  // Attributes end where the model begins, so an offset reaching size minus modelLength means none
  // is left.
  if (offset + modelLength() >= size_) return false;
  const uint8_t* at = p_ + offset;
  out.number = getU16(at);
  out.elementSize = getU16(at + 2);
  out.size = getU32(at + 4);
  out.data = at + kAttributeHeaderSize;
  offset += kAttributeHeaderSize + out.size;
  return true;
}

bool RecordView::find(uint16_t number, AttributeView& out) const {
  size_t offset = 0;
  AttributeView a;
  while (next(offset, a)) {
    if (a.number == number) {
      out = a;
      return true;
    }
    // measure guarantees rising numbers, so passing the wanted number ends the search early.
    if (a.number > number) return false;  // numbers rise
  }
  return false;
}

Record RecordView::decode() const {
  Record record;
  record.key = key();
  size_t offset = 0;
  AttributeView a;
  while (next(offset, a)) {
    Attribute& attribute = record.attributes[a.number];
    attribute.elementSize = a.elementSize;
    attribute.data.assign(a.data, a.data + a.size);
  }
  record.model.assign(modelData(), modelData() + modelLength());
  return record;
}

}  // namespace velmo
