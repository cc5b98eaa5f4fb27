// Finding and walking records, record handles and their keys.
#include <string.h>

#include "Registry.h"

using namespace velmo;

namespace {

// The index of the record after rec's in the store: one step on while the store is
// as it was when rec was taken, else a search by key.
size_t indexAfter(const Store& store, xvrec rec) {
  if (rec->generation == store.generation()) return rec->index + 1;
  return store.upperBound(rec->ref.view().key());
}

}  // namespace

extern "C" {

xvrec xvfindrec(xvdb db, const char* classId, const char* objectId, int32_t mode) {
  if (!classId || !objectId || (mode != XV_FIND_EXACT && mode != XV_FIND_GE)) return nullptr;
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  if (!d) return nullptr;
  Key key = makeKey(classId, objectId);
  size_t index = mode == XV_FIND_EXACT ? d->store.indexOf(key) : d->store.lowerBound(key);
  return r.handles.take(d->store, index);
}

xvrec xvfirstrec(xvdb db) {
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  return d ? r.handles.take(d->store, 0) : nullptr;
}

xvrec xvnextrec(xvdb db, xvrec rec) {
  if (!isRecord(rec)) return nullptr;
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  // By key once the records changed: a walk goes on correctly when records come or go.
  return d ? r.handles.take(d->store, indexAfter(d->store, rec)) : nullptr;
}

void xvreleaserec(xvrec rec) {
  SharedBuffer dropped;  // freed after the lock is released
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  if (isRecord(rec)) r.handles.give(rec, dropped);
}

int16_t xvgetID(xvdb db, xvrec rec, char* classId, char* objectId) {
  if (!isRecord(rec)) return XV_ERR_HANDLE;
  const Key& key = rec->ref.view().key();
  if (classId) {
    memcpy(classId, key.classId(), kClassLen);
    classId[kClassLen] = '\0';
  }
  if (objectId) memcpy(objectId, key.rawId(), kIdLen);
  return XV_OK;
}

char* xvobjIDtosz(xvdb db, const char* rawId, char* text) {
  if (!text) return text;
  char id[kIdLen];
  normaliseId(rawId, id);  // copies first, so rawId and text may be the same buffer
  size_t n = kIdLen;
  while (n > 0 && id[n - 1] == ' ') --n;
  memcpy(text, id, n);
  text[n] = '\0';
  return text;
}

}  // extern "C"
