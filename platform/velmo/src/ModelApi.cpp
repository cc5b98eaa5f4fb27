// Model blocks of records: opaque bytes handed to the model libraries.
#include <stdlib.h>
#include <string.h>

#include "Registry.h"

using namespace velmo;

extern "C" {

uint32_t xvgetahmlen(xvdb db, xvrec rec) { return isRecord(rec) ? rec->ref.view().modelLength() : 0; }

xvahm xvgetahm(xvdb db, xvrec rec, uint32_t* length) {
  if (length) *length = 0;
  if (!isRecord(rec)) return nullptr;
  RecordView view = rec->ref.view();
  uint32_t n = view.modelLength();
  if (n == 0) return nullptr;
  void* copy = malloc(n);
  if (!copy) return nullptr;
  memcpy(copy, view.modelData(), n);
  if (length) *length = n;
  return copy;
}

void xvreleaseahm(xvahm block) { free(block); }

}  // extern "C"
