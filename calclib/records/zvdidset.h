// Id sets: the records of one product that share an object id prefix, a main
// record (kind 10 in attribute 1150) and sub-records (kind 11) whose ids may
// hold wild characters. Adjusted to a concrete id, the set reads an attribute
// from the most specific record that has it: the concrete record itself, the
// matching sub-records from the most to the least specific, the main record.
// The caller owns the set: zvdidset_init once, zvdidset_read, zvdidset_adjust
// and zvdidset_findatt as often as needed, zvdidset_release at the end.
#pragma once

#include "Velmo640.h"
#include "gw_array.h"

#pragma pack(push, 1)
struct zvdidset {
  char classId[3];          // class of the set's records, raw
  char mainId[31];          // main record's object id, text
  xvrec mainRec;
  gwarray subs;             // zvdidset_sub elements
  char currentId[31];       // the id of the last adjust, text
  xvrec currentRec;         // the record of that id, NULL when there is none
  char wildChars[20];       // default "*"
  char separators[20];      // default "-+"
  short adjusted;           // 1 after a successful zvdidset_adjust
};

struct zvdidset_sub {
  char objectId[31];        // text, may hold wild characters
  char matched;             // 1 when it matches the current id
  xvrec rec;
};
#pragma pack(pop)

static_assert(sizeof(zvdidset) == 139, "zvdidset is the caller's memory");
static_assert(sizeof(zvdidset_sub) == 40, "sub-record elements are 40 bytes");

#ifdef __cplusplus
extern "C" {
#endif

void zvdidset_init(zvdidset* set);
// Releases every record handle and forgets the records; the characters stay.
void zvdidset_reset(zvdidset* set);
void zvdidset_release(zvdidset* set);
// 0, or -1 (the old characters stay) when a character is a digit, a letter or
// any other byte from 48 to 127.
short zvdidset_set_wildchars(zvdidset* set, const char* chars);
short zvdidset_set_separators(zvdidset* set, const char* chars);
// Gathers the records under the prefix of objectId up to its first separator:
// 0; -1 when there is no separator in its first 30 characters, or when a
// second main record is found (shown in a message box, the set then empty).
short zvdidset_read(zvdidset* set, xvdb db, const char* classId, const char* objectId);
// Orders the sub-records for objectId: 0; -1 without a main record; -3 when
// objectId does not match the main id.
short zvdidset_adjust(zvdidset* set, xvdb db, const char* objectId);
// Copies the attribute from the most specific record that has it: 1; 0 when
// none has it; -1 without a main record; -3 when the set is not adjusted.
short zvdidset_findatt(zvdidset* set, xvdb db, unsigned short attribute, short* count, void* buffer,
                       short bytes);

#ifdef __cplusplus
}
#endif
