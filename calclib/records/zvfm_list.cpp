// Reading a family's member list: the family record itself (kinds 0 and 3+),
// a wildcard scan over the family's key range (kind 1) or the ids named in
// attribute 1604 (kind 2). The narrow and wide lists share one algorithm.
#include <string.h>

#include "zvdf.h"
#include "zvfm.h"
#include "zvfm_member.h"
#include "VelmoHandles.h"

namespace {
constexpr unsigned short kFamilyKindAttribute = 1150;
constexpr unsigned short kMemberIdsAttribute = 1604;
constexpr unsigned short kShapeDataAttribute = 1110;
constexpr int kKeyLength = XV_KEY_LEN;

// Texts of a record in the list's form.
void ReadTexts(xvdb db, xvrec rec, char (&code)[40], char (&description)[80]) {
  zvdf_copyproductcode(db, rec, code, 40);
  zvdf_copyproductdesc(db, rec, description, 80);
}
void ReadTexts(xvdb db, xvrec rec, wchar_t (&code)[40], wchar_t (&description)[80]) {
  zvdf_copyproductcodew(db, rec, code, 40);
  zvdf_copyproductdescw(db, rec, description, 80);
}

void ResetList(zvfm_list* list) { zvfm_reset(list); }
void ResetList(zvfm_listw* list) { zvfm_resetw(list); }

template <typename List, typename Item>
int Add(List* list, xvdb db, xvrec rec) {
  Item item;
  memset(&item, 0, sizeof item);
  xvgetID(db, rec, nullptr, item.objectId);
  zvdf_load_ductsize(db, rec, &item.ductSize);
  short count = 0;
  if (xvcopyatt(db, rec, kShapeDataAttribute, &count, item.shapeData, sizeof item.shapeData))
    item.shapeDataCount = count;
  ReadTexts(db, rec, item.code, item.description);
  zvdf_load_installationdef(db, rec, item.installation, sizeof item.installation);
  if (item.installation[0] == 0 && list->installation[0] != 0)
    memcpy(item.installation, list->installation, sizeof item.installation - 1);
  return gwarray_append(&list->items, &item);
}

// Kind 1: walk the records from the family's prefix on, while they are of
// its class and not beyond its key range.
template <typename List, typename Item>
int ScanWildcardFamily(List* list, xvdb db, const char* classId) {
  char key[kKeyLength];
  memset(key, ' ', sizeof key);
  memcpy(key, list->objectId, list->wildcardPosition);
  xvrec rec = xvfindrec(db, classId, key, XV_FIND_GE);
  int result = 0;
  while (rec) {
    RecordHandle holder(rec);
    char recordClass[XV_CLASSID_LEN + 1] = {0};
    memset(key, ' ', sizeof key);
    if (xvgetID(db, rec, recordClass, key) < 0 || memcmp(recordClass, classId, XV_CLASSID_LEN) != 0) break;
    const int membership = zvfm_match(list->objectId, list->idLength, list->wildcardPosition, key);
    if (membership == 1) break;
    if (membership == 0) {
      result = Add<List, Item>(list, db, rec);
      if (result < 0) break;
    }
    rec = xvnextrec(db, rec);
  }
  return result;
}

// Whether the family's attribute 1604 holds elements of exactly one raw
// object id each. The database counts elements in its own element size, so
// a list of smaller elements walked in 30-byte steps would run past the copy.
// Copying into 30 and into 29 bytes tells the size: exactly one element fits
// the first and none the second only when an element has 30 bytes.
bool MemberIdsHaveIdSize(xvdb db, xvrec family) {
  char probe[XV_OBJID_LEN];
  short fits = 0, fitsShorter = 0;
  xvcopyatt(db, family, kMemberIdsAttribute, &fits, probe, XV_OBJID_LEN);
  xvcopyatt(db, family, kMemberIdsAttribute, &fitsShorter, probe, XV_OBJID_LEN - 1);
  return fits == 1 && fitsShorter == 0;
}

// Kind 2: the records named in attribute 1604, in its order; ids without a
// record are skipped. A list whose elements are not 30-byte ids is refused
// (-1).
template <typename List, typename Item>
int ReadExplicitList(List* list, xvdb db, xvrec family, const char* classId) {
  short count = 0;
  AttributeHandle copy(xvcopyatt(db, family, kMemberIdsAttribute, &count, nullptr, 0));
  if (!copy) return 0;
  if (count > 0 && !MemberIdsHaveIdSize(db, family)) return -1;
  const char* ids = static_cast<const char*>(copy.Get());
  int result = 0;
  for (int i = 0; i < count && result == 0; ++i) {
    xvrec member = xvfindrec(db, classId, ids + i * XV_OBJID_LEN, XV_FIND_EXACT);
    if (!member) continue;
    RecordHandle holder(member);
    result = Add<List, Item>(list, db, member);
  }
  return result;
}

template <typename List, typename Item>
int Read(List* list, xvdb db, const char* classId, const char* objectId) {
  ResetList(list);
  if (!classId || !objectId) return 0;
  RecordHandle family(xvfindrec(db, classId, objectId, XV_FIND_EXACT));
  if (!family) return 0;

  char familyClass[XV_CLASSID_LEN + 1] = {0};
  strncpy(familyClass, classId, XV_CLASSID_LEN);
  memcpy(list->classId, familyClass, XV_CLASSID_LEN);
  // The id as given, up to a NUL that ends a C string within its 30 bytes.
  for (int i = 0; i < XV_OBJID_LEN && objectId[i] != 0; ++i) list->objectId[i] = objectId[i];
  ReadTexts(db, family.Get(), list->code, list->description);
  zvdf_load_installationdef(db, family.Get(), list->installation, sizeof list->installation);

  int length = XV_OBJID_LEN;
  while (length > 0 && (list->objectId[length - 1] == ' ' || list->objectId[length - 1] == 0)) --length;
  list->idLength = static_cast<short>(length);
  const void* star = memchr(list->objectId, '*', length);
  list->wildcardPosition =
      static_cast<short>(star ? static_cast<const char*>(star) - list->objectId : length);

  short kind = 0, count = 0;
  if (xvcopyatt(db, family.Get(), kFamilyKindAttribute, &count, &kind, sizeof kind) && count > 0)
    list->kind = kind;

  int result = 0;
  if (list->kind == 1)
    result = ScanWildcardFamily<List, Item>(list, db, familyClass);
  else if (list->kind == 2)
    result = ReadExplicitList<List, Item>(list, db, family.Get(), familyClass);
  else if (list->kind == 0 || list->kind >= 3)
    result = Add<List, Item>(list, db, family.Get());

  if (result < 0) {
    // A member that could not be added makes the list incomplete: report the
    // failure rather than hand out a shorter list as the family.
    gwarray_reset(&list->items);
    return result;
  }
  return list->items.count;
}

template <typename List, typename Item>
int Get(const List* list, int index, Item* out) {
  if (!out) return -1;
  if (!list || index < 0 || index >= list->items.count || list->items.elemSize != sizeof(Item)) {
    memset(out, 0, sizeof *out);
    return -1;
  }
  return gwarray_get(&list->items, index, out);
}
}  // namespace

void zvfm_init(zvfm_list* list) {
  memset(list, 0, sizeof *list);
  gwarray_init(&list->items, sizeof(zvfm_item));
}
void zvfm_initw(zvfm_listw* list) {
  memset(list, 0, sizeof *list);
  gwarray_init(&list->items, sizeof(zvfm_itemw));
}

void zvfm_reset(zvfm_list* list) {
  gwarray_free(&list->items);
  zvfm_init(list);
}
void zvfm_resetw(zvfm_listw* list) {
  gwarray_free(&list->items);
  zvfm_initw(list);
}

void zvfm_release(zvfm_list* list) {
  gwarray_free(&list->items);
  memset(list, 0, sizeof *list);
}
void zvfm_releasew(zvfm_listw* list) {
  gwarray_free(&list->items);
  memset(list, 0, sizeof *list);
}

int zvfm_is_member(const zvfm_list* list, const char* candidateId) {
  return zvfm_match(list->objectId, list->idLength, list->wildcardPosition, candidateId);
}
int zvfm_is_memberw(const zvfm_listw* list, const char* candidateId) {
  return zvfm_match(list->objectId, list->idLength, list->wildcardPosition, candidateId);
}

int zvfm_add(zvfm_list* list, xvdb db, xvrec rec) { return Add<zvfm_list, zvfm_item>(list, db, rec); }
int zvfm_addw(zvfm_listw* list, xvdb db, xvrec rec) { return Add<zvfm_listw, zvfm_itemw>(list, db, rec); }

int zvfm_read(zvfm_list* list, xvdb db, const char* classId, const char* objectId) {
  return Read<zvfm_list, zvfm_item>(list, db, classId, objectId);
}
int zvfm_readw(zvfm_listw* list, xvdb db, const char* classId, const char* objectId) {
  return Read<zvfm_listw, zvfm_itemw>(list, db, classId, objectId);
}

int zvfm_get(const zvfm_list* list, int index, zvfm_item* out) { return Get(list, index, out); }
int zvfm_getw(const zvfm_listw* list, int index, zvfm_itemw* out) { return Get(list, index, out); }
