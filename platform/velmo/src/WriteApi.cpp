// Writing and deleting records. Each change is applied to a copy of the database in
// memory, written to the file through a temporary file, and only then taken over:
// a failed write leaves both the file and the open database as they were.
#include "Registry.h"

using namespace velmo;

namespace {

// Attributes that the database does not declare yet take the dictionary's
// declaration, so that the file stays readable as text.
void adoptDeclarations(OpenDatabase& d, const RecordView& view, Declarations& decls) {
  size_t offset = 0;
  AttributeView a;
  while (view.next(offset, a)) {
    if (decls.attributes.count(a.number)) continue;
    auto it = d.dictionary.attributes.find(a.number);
    if (it != d.dictionary.attributes.end() && it->second.layout.elementSize == a.elementSize)
      decls.attributes[a.number] = it->second;
  }
}

template <class Change>
int16_t change(xvdb db, Change apply) {
  try {
    Registry& r = registry();
    std::lock_guard<SpinLock> lock(r.mutex);
    OpenDatabase* d = r.database(db);
    if (!d) return XV_ERR_HANDLE;
    if (!d->writable) return XV_ERR_READONLY;
    Store updated = d->store;
    int16_t result = apply(*d, updated);
    if (result != XV_OK) return result;
    if (!replaceFile(d->path, updated.serialize(), &d->file)) return XV_ERR_FILE;
    d->store = std::move(updated);
    return XV_OK;
  } catch (...) {
    return XV_ERR_MEMORY;
  }
}

int16_t saveRecord(xvdb db, const RecordRef& ref) {
  return change(db, [&](OpenDatabase& d, Store& updated) {
    adoptDeclarations(d, ref.view(), updated.declarations);
    updated.put(ref);
    return int16_t(XV_OK);
  });
}

}  // namespace

extern "C" {

int16_t xvsaverec(xvdb db, xvrec rec) {
  if (!isRecord(rec)) return XV_ERR_HANDLE;
  return saveRecord(db, rec->ref);
}

int16_t xvsaverecwithahm(xvdb db, xvrec rec, xvahm block, uint32_t length) {
  if (!isRecord(rec)) return XV_ERR_HANDLE;
  if (!block && length > 0) return XV_ERR_ARGUMENT;
  try {
    Record record = rec->ref.view().decode();
    const uint8_t* p = static_cast<const uint8_t*>(block);
    record.model.assign(p, p + length);
    auto buffer = std::make_shared<Buffer>();
    encodeRecord(record, *buffer);
    return saveRecord(db, RecordRef{buffer, buffer->data(), uint32_t(buffer->size())});
  } catch (...) {
    return XV_ERR_MEMORY;
  }
}

int16_t xvdeleterec(xvdb db, const char* classId, const char* objectId) {
  if (!classId || !objectId) return XV_ERR_ARGUMENT;
  Key key = makeKey(classId, objectId);
  return change(db, [&](OpenDatabase&, Store& updated) {
    return updated.erase(key) ? int16_t(XV_OK) : int16_t(XV_ERR_NOTFOUND);
  });
}

}  // extern "C"
