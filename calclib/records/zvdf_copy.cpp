// Copying and deleting whole products. A family's members take the family's
// shared text (1503) and model id (1525) on the way into the destination.
#include "zvdf_copy.h"

#include <string.h>

#include "VelmoHandles.h"
#include "gw_text.h"
#include "zvfm.h"

namespace {
constexpr unsigned short kFamilyKindAttribute = 1150;
constexpr unsigned short kSharedTextAttribute = 1503;
constexpr unsigned short kModelIdAttribute = 1525;
constexpr unsigned short kAlternativeModelIdAttribute = 1669;
constexpr const char* kModelClass = "SVD";
constexpr short kNotFound = -1;
constexpr short kWriteFailed = -2;
constexpr short kMembersUnreadable = -3;

// Frees a member list when the scope ends.
struct MemberList {
  zvfm_list list;
  MemberList() { zvfm_init(&list); }
  ~MemberList() { zvfm_release(&list); }
  MemberList(const MemberList&) = delete;
  MemberList& operator=(const MemberList&) = delete;
};

short FamilyKind(xvdb db, xvrec rec) {
  short kind = 0, count = 0;
  if (!xvcopyatt(db, rec, kFamilyKindAttribute, &count, &kind, sizeof kind) || count < 1) return 0;
  return kind;
}

bool IsFamily(short kind) { return kind == 1 || kind == 2; }

// A text attribute into out (size bytes), always terminated; empty when absent.
void CopyText(xvdb db, xvrec rec, unsigned short attribute, char* out, int size) {
  memset(out, 0, size);
  xvcopyatt(db, rec, attribute, nullptr, out, static_cast<short>(size - 1));
}

// The record's model id: 1525, else 1669; empty when it names none.
void ModelId(xvdb db, xvrec rec, char (&out)[32]) {
  CopyText(db, rec, kModelIdAttribute, out, sizeof out);
  if (out[0] == 0) CopyText(db, rec, kAlternativeModelIdAttribute, out, sizeof out);
}

// Writes the model record that rec names, with its model block, into the
// destination. 0 also when there is none to copy.
short CopyModel(xvdb source, xvdb destination, xvrec rec) {
  char modelId[32];
  ModelId(source, rec, modelId);
  if (modelId[0] == 0) return 0;
  RecordHandle model(xvfindrec(source, kModelClass, modelId, XV_FIND_EXACT));
  if (!model) return 0;
  ModelBlockHandle block;
  block.Take(source, model.Get());
  return xvsaverecwithahm(destination, model.Get(), block.Get(), block.Size()) < 0 ? kWriteFailed : 0;
}

short CopyRecord(xvdb source, xvdb destination, xvrec rec) {
  if (xvsaverec(destination, rec) < 0) return kWriteFailed;
  return CopyModel(source, destination, rec);
}

// Sets a text attribute in the held record, which the library may replace.
void SetText(xvdb db, RecordHandle& rec, unsigned short attribute, const char* text) {
  xvrec held = rec.Detach();
  xvinsertatt(db, &held, attribute, text, static_cast<short>(strlen(text) + 1));
  rec.Reset(held);
}

// A family's members, read before anything is changed: a product copied or
// deleted without members it has would be a family cut in half. False when
// the list cannot be read.
bool ReadMembers(MemberList& members, xvdb db, short kind, const char* classId, const char* objectId) {
  return !IsFamily(kind) || zvfm_read(&members.list, db, classId, objectId) >= 0;
}

// A member's raw, blank-padded id against an id as given.
bool SameId(const char (&rawId)[XV_OBJID_LEN], const char* id) {
  char trimmed[XV_OBJID_LEN + 1];
  gwstrncpytrim(trimmed, rawId, XV_OBJID_LEN);
  return strcmp(trimmed, id) == 0;
}

// Every member of the family, with the family's shared text and model id. A
// list naming the family itself does not make it a member of itself: the
// family was copied as it stands.
short CopyMembers(xvdb source, xvdb destination, const zvfm_list& members, const char* familyId,
                  const char* sharedText, const char* modelId) {
  for (int i = 0; i < members.items.count; ++i) {
    zvfm_item item;
    if (zvfm_get(&members, i, &item) != 0) continue;
    if (SameId(item.objectId, familyId)) continue;
    RecordHandle member(xvfindrec(source, members.classId, item.objectId, XV_FIND_EXACT));
    if (!member) continue;
    // The member's own model record, named before the family's id replaces it.
    if (CopyModel(source, destination, member.Get()) < 0) return kWriteFailed;
    if (sharedText[0] != 0) SetText(source, member, kSharedTextAttribute, sharedText);
    if (modelId[0] != 0) SetText(source, member, kModelIdAttribute, modelId);
    if (xvsaverec(destination, member.Get()) < 0) return kWriteFailed;
  }
  return 0;
}

// A record that is already gone counts as deleted: a member list may name a
// member twice, or the family itself.
bool Delete(xvdb db, const char* classId, const char* objectId) {
  const short result = xvdeleterec(db, classId, objectId);
  return result == XV_OK || result == XV_ERR_NOTFOUND;
}
}  // namespace

short zvdf_copy_recs(xvdb source, xvdb destination, const char* classId, const char* objectId) {
  if (!classId || !objectId) return kNotFound;
  char sharedText[100];
  char modelId[32];
  short kind = 0;
  MemberList members;
  {
    RecordHandle product(xvfindrec(source, classId, objectId, XV_FIND_EXACT));
    if (!product) return kNotFound;
    kind = FamilyKind(source, product.Get());
    if (!ReadMembers(members, source, kind, classId, objectId)) return kMembersUnreadable;
    if (CopyRecord(source, destination, product.Get()) < 0) return kWriteFailed;
    CopyText(source, product.Get(), kSharedTextAttribute, sharedText, sizeof sharedText);
    char fullModelId[32];
    ModelId(source, product.Get(), fullModelId);
    gwstrncpytrim(modelId, fullModelId, XV_OBJID_LEN);
  }
  if (!IsFamily(kind)) return 0;
  return CopyMembers(source, destination, members.list, objectId, sharedText, modelId);
}

short zvdf_delete_recs(xvdb db, const char* classId, const char* objectId) {
  if (!classId || !objectId) return kNotFound;
  short kind = 0;
  {
    RecordHandle product(xvfindrec(db, classId, objectId, XV_FIND_EXACT));
    if (!product) return kNotFound;
    kind = FamilyKind(db, product.Get());
  }
  MemberList members;
  if (!ReadMembers(members, db, kind, classId, objectId)) return kMembersUnreadable;
  for (int i = 0; i < members.list.items.count; ++i) {
    zvfm_item item;
    if (zvfm_get(&members.list, i, &item) != 0) continue;
    if (!Delete(db, members.list.classId, item.objectId)) return kWriteFailed;
  }
  return Delete(db, classId, objectId) ? 0 : kWriteFailed;
}
