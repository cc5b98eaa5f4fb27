// Reading attributes of records, and setting them in a held record.
#include <stdlib.h>
#include <string.h>

#include "Charset.h"
#include "Registry.h"

using namespace velmo;

namespace {

// Shared by xvcopyatt and xvfindatt. With a caller buffer, only whole elements are copied. For
// example, element size 4, 10 elements and bytes 18 give room/4 = 4, so 16 bytes are copied and
// *count is 4.
void* copyAttribute(const RecordView& view, uint16_t number, int16_t* count, void* buffer, int16_t bytes) {
  AttributeView a;
  if (!view.find(number, a)) {
    if (count) *count = 0;
    return nullptr;
  }
  if (!buffer) {  // the caller asks for a copy of the whole attribute
    // One byte is allocated for an empty attribute, so a non-null result still means the attribute
    // is present.
    void* copy = malloc(a.size ? a.size : 1);
    if (!copy) {
      if (count) *count = 0;
      return nullptr;
    }
    memcpy(copy, a.data, a.size);
    // Clamped to the int16_t range of count; the copy itself holds every element.
    if (count) *count = int16_t(a.count() > 32767 ? 32767 : a.count());
    return copy;
  }
  // A negative bytes counts as no room: nothing is copied, yet the buffer is returned because the
  // attribute exists.
  uint32_t room = bytes > 0 ? uint32_t(bytes) : 0;
  uint32_t n = a.count() < room / a.elementSize ? a.count() : room / a.elementSize;
  memcpy(buffer, a.data, size_t(n) * a.elementSize);
  if (count) *count = int16_t(n);  // n * elementSize <= bytes <= 32767
  return buffer;
}

// Returns 0 for an undeclared number, which lets the caller fall back to the next source.
uint16_t elementSizeFor(const Declarations& decls, uint16_t number) {
  auto it = decls.attributes.find(number);
  return it == decls.attributes.end() ? 0 : it->second.layout.elementSize;
}

}  // namespace

extern "C" {

void* xvcopyatt(xvdb db, xvrec rec, uint16_t attribute, int16_t* count, void* buffer, int16_t bytes) {
  if (!isRecord(rec)) {
    if (count) *count = 0;
    return nullptr;
  }
  return copyAttribute(rec->ref.view(), attribute, count, buffer, bytes);
}

void* xvfindatt(xvdb db, const char* classId, const char* objectId, uint16_t attribute, int16_t* count,
                void* buffer, int16_t bytes) {
  // Cleared up front, so every early return reports zero elements.
  if (count) *count = 0;
  if (!classId || !objectId) return nullptr;
  RecordRef ref;
  {
    Registry& r = registry();
    // The lock covers only the lookup. The copied ref shares ownership of the record bytes, so the
    // copy below runs unlocked and stays valid even if the store changes meanwhile.
    std::lock_guard<SpinLock> lock(r.mutex);
    OpenDatabase* d = r.database(db);
    const Entry* e = d ? d->store.find(makeKey(classId, objectId)) : nullptr;
    if (!e) return nullptr;
    ref = e->ref;
  }
  return copyAttribute(ref.view(), attribute, count, buffer, bytes);
}

void xvreleaseatt(void* copy) { free(copy); }

// Returns 1 whenever the attribute exists, even if the buffer is too small to write into. The text
// ends at its first NUL or at the attribute's end, and a failed conversion writes an empty string.
int16_t xvcopywsz(xvdb db, xvrec rec, uint16_t attribute, wchar_t* buffer, int32_t bytes, int32_t charset) {
  if (!isRecord(rec)) return 0;
  AttributeView a;
  if (!rec->ref.view().find(attribute, a)) return 0;
  if (!buffer || bytes < int32_t(sizeof(wchar_t))) return 1;
  const char* text = reinterpret_cast<const char*>(a.data);
  const void* nul = memchr(text, 0, a.size);
  size_t length = nul ? size_t(static_cast<const char*>(nul) - text) : a.size;
  std::wstring wide;
  try {
    wide = toWide(text, length, charset);
  } catch (...) {
    wide.clear();
  }
  size_t room = size_t(bytes) / sizeof(wchar_t);
  size_t n = wide.size() < room ? wide.size() : room;
  memcpy(buffer, wide.data(), n * sizeof(wchar_t));
  // A terminator is added only when room remains; 4 characters into room for 4 are left
  // unterminated.
  if (n < room) buffer[n] = L'\0';
  return 1;
}

// Decodes the held record, changes it, re-encodes it into a fresh buffer and points the handle at
// that buffer; the database is not touched. The element size comes from the existing attribute,
// then the database declarations, then the dictionary, then 1. With size 4, a bytes value of 6 is
// refused.
int16_t xvinsertatt(xvdb db, xvrec* rec, uint16_t attribute, const void* data, int16_t bytes) {
  if (!rec || !isRecord(*rec)) return XV_ERR_HANDLE;
  if (bytes < 0 || (!data && bytes > 0)) return XV_ERR_ARGUMENT;
  try {
    Record record = (*rec)->ref.view().decode();
    uint16_t elementSize = 0;
    auto existing = record.attributes.find(attribute);
    if (existing != record.attributes.end()) elementSize = existing->second.elementSize;
    if (!elementSize) {
      Registry& r = registry();
      std::lock_guard<SpinLock> lock(r.mutex);
      if (OpenDatabase* d = r.database(db)) {
        elementSize = elementSizeFor(d->store.declarations, attribute);
        if (!elementSize) elementSize = elementSizeFor(d->dictionary, attribute);
      }
    }
    if (!elementSize) elementSize = 1;
    if (uint32_t(bytes) % elementSize != 0) return XV_ERR_ARGUMENT;
    Attribute& a = record.attributes[attribute];
    a.elementSize = elementSize;
    const uint8_t* p = static_cast<const uint8_t*>(data);
    a.data.assign(p, p + bytes);
    auto buffer = std::make_shared<Buffer>();
    encodeRecord(record, *buffer);
    (*rec)->ref = RecordRef{buffer, buffer->data(), uint32_t(buffer->size())};
    return XV_OK;
  } catch (...) {
    return XV_ERR_MEMORY;
  }
}

}  // extern "C"
