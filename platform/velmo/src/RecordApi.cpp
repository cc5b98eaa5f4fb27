// Finding and walking records, record handles and their keys.
#include <string.h>

#include "Registry.h"

using namespace velmo;

namespace {

xvrec handleAt(const Store& store, size_t index) {
  return index < store.size() ? newRecordHandle(store.entries()[index].ref) : nullptr;
}

}  // namespace

extern "C" {

xvrec xvfindrec(xvdb db, const char* classId, const char* objectId, int32_t mode) {
  if (!classId || !objectId || (mode != XV_FIND_EXACT && mode != XV_FIND_GE)) return nullptr;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  if (!d) return nullptr;
  Key key = makeKey(classId, objectId);
  if (mode == XV_FIND_EXACT) {
    const Entry* e = d->store.find(key);
    return e ? newRecordHandle(e->ref) : nullptr;
  }
  return handleAt(d->store, d->store.lowerBound(key));
}

xvrec xvfirstrec(xvdb db) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  return d ? handleAt(d->store, 0) : nullptr;
}

xvrec xvnextrec(xvdb db, xvrec rec) {
  if (!isRecord(rec)) return nullptr;
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  OpenDatabase* d = r.database(db);
  // By key, not by position: a walk goes on correctly when records come or go.
  return d ? handleAt(d->store, d->store.upperBound(rec->ref.view().key())) : nullptr;
}

void xvreleaserec(xvrec rec) {
  if (!isRecord(rec)) return;
  rec->magic = 0;
  delete rec;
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
