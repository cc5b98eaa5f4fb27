// Id sets over the record database: gathering the records under a prefix,
// adjusting to a concrete id and reading an attribute from the most specific
// record that has it.
#include "zvdidset.h"

#include <string.h>

#include "gw_msgbox.h"
#include "gw_text.h"
#include "zvdidset_match.h"

namespace {
constexpr unsigned short kKindAttribute = 1150;
constexpr short kMainKind = 10;
constexpr short kSubKind = 11;
constexpr int kIdLength = XV_OBJID_LEN;
// Leaves one byte of the 20-byte character fields for the terminator.
constexpr int kCharsLength = 19;

zvdidset_sub* Subs(zvdidset* set) { return static_cast<zvdidset_sub*>(set->subs.data); }

// A record without attribute 1150, or with no value in it, has kind 0 and is neither main nor sub.
short Kind(xvdb db, xvrec rec) {
  short kind = 0, count = 0;
  if (!xvcopyatt(db, rec, kKindAttribute, &count, &kind, sizeof kind) || count < 1) return 0;
  return kind;
}

// A text of at most 19 characters none of which is a digit, letter or any
// other byte from 48 to 127.
short SetChars(char (&field)[20], const char* chars) {
  // The test runs before the field is touched, so a rejected text leaves the old characters in
  // place; bytes above 127 pass.
  if (!chars) return -1;
  for (const char* p = chars; *p; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c >= 48 && c <= 127) return -1;
  }
  memset(field, 0, sizeof field);
  strncpy(field, chars, kCharsLength);
  return 0;
}

// The record's object id as text, at most 30 characters.
void RecordAsText(xvdb db, xvrec rec, char (&text)[31]) {
  char raw[kIdLength + 1] = {0};
  xvgetID(db, rec, nullptr, raw);
  memset(text, 0, sizeof text);
  xvobjIDtosz(db, raw, raw);
  strncpy(text, raw, kIdLength);
}

// Exchange sort by zvdidset_order: afterwards the matched sub-records form a leading run, most
// specific first, and zvdidset_findatt relies on that run.
void SortSubs(zvdidset* set) {
  zvdidset_sub* subs = Subs(set);
  for (int i = 0; i < set->subs.count; ++i) {
    for (int j = i + 1; j < set->subs.count; ++j) {
      if (zvdidset_order(subs[j].objectId, subs[j].matched != 0, subs[i].objectId, subs[i].matched != 0,
                         set->wildChars, set->separators) < 0) {
        zvdidset_sub swap = subs[i];
        subs[i] = subs[j];
        subs[j] = swap;
      }
    }
  }
}
}  // namespace

void zvdidset_init(zvdidset* set) {
  memset(set, 0, sizeof *set);
  gwarray_init(&set->subs, sizeof(zvdidset_sub));
  strcpy(set->wildChars, "*");
  strcpy(set->separators, "-+");
}

void zvdidset_reset(zvdidset* set) {
  xvreleaserec(set->mainRec);
  xvreleaserec(set->currentRec);
  zvdidset_sub* subs = Subs(set);
  for (int i = 0; i < set->subs.count; ++i) xvreleaserec(subs[i].rec);
  gwarray_reset(&set->subs);
  // Handles are cleared so a later reset or release does not release them again.
  set->mainRec = set->currentRec = nullptr;
  memset(set->classId, 0, sizeof set->classId);
  memset(set->mainId, 0, sizeof set->mainId);
  memset(set->currentId, 0, sizeof set->currentId);
  set->adjusted = 0;
}

void zvdidset_release(zvdidset* set) {
  zvdidset_reset(set);
  gwarray_free(&set->subs);
}

short zvdidset_set_wildchars(zvdidset* set, const char* chars) { return SetChars(set->wildChars, chars); }

short zvdidset_set_separators(zvdidset* set, const char* chars) { return SetChars(set->separators, chars); }

short zvdidset_read(zvdidset* set, xvdb db, const char* classId, const char* objectId) {
  zvdidset_reset(set);
  if (!classId || !objectId) return -1;
  int prefixLength = 0;
  // The prefix runs through the first separator and includes it: with separators "-+", "AB-12"
  // gives "AB-", length 3; a separator at the first place gives length 1.
  for (int i = 0; i < kIdLength && objectId[i] != 0; ++i) {
    if (strchr(set->separators, objectId[i])) {
      prefixLength = i + 1;
      break;
    }
  }
  if (prefixLength == 0) return -1;
  char prefix[XV_KEY_LEN] = {0};
  memcpy(prefix, objectId, prefixLength);
  // Raw class id, not terminated; records are compared against it with memcmp over XV_CLASSID_LEN
  // bytes.
  strncpy(set->classId, classId, sizeof set->classId);

  // Each record of the walk is kept by the set or released, the one that
  // ends the walk too.
  xvrec rec = xvfindrec(db, set->classId, prefix, XV_FIND_GE);
  while (rec) {
    char recordClass[XV_CLASSID_LEN + 1] = {0};
    char raw[XV_KEY_LEN] = {0};
    xvgetID(db, rec, recordClass, raw);
    // Starting at the first key not below the prefix, the walk ends at the first record of another
    // class or outside the prefix.
    if (memcmp(recordClass, set->classId, XV_CLASSID_LEN) != 0 || memcmp(raw, prefix, prefixLength) != 0) break;
    // The next handle is taken before rec may be released, so the walk can go on.
    xvrec next = xvnextrec(db, rec);
    const short kind = Kind(db, rec);
    // Both live handles are released here; reset then frees what the set already kept.
    if (kind == kMainKind && set->mainRec) {
      xvreleaserec(rec);
      xvreleaserec(next);
      gwinfoboxf(nullptr, "Duplicate mainrecord\r\nin product %s", prefix);
      zvdidset_reset(set);
      return -1;
    }
    if (kind == kMainKind) {
      RecordAsText(db, rec, set->mainId);
      set->mainRec = rec;
    } else if (kind == kSubKind) {
      zvdidset_sub sub;
      memset(&sub, 0, sizeof sub);
      RecordAsText(db, rec, sub.objectId);
      sub.rec = rec;
      if (gwarray_append(&set->subs, &sub) < 0) xvreleaserec(rec);
    } else {
      xvreleaserec(rec);
    }
    rec = next;
  }
  xvreleaserec(rec);
  return 0;
}

short zvdidset_adjust(zvdidset* set, xvdb db, const char* objectId) {
  // Cleared first so that any failure below leaves zvdidset_findatt answering -3.
  set->adjusted = 0;
  if (set->mainId[0] == 0) return -1;
  xvreleaserec(set->currentRec);
  set->currentRec = nullptr;
  memset(set->currentId, 0, sizeof set->currentId);
  if (!objectId) return -3;
  // Matching uses the trimmed copy; the exact lookup below uses the id as given.
  gwstrncpytrim(set->currentId, objectId, kIdLength);
  if (!zvdidset_matches(set->currentId, set->mainId, set->wildChars, set->separators)) {
    memset(set->currentId, 0, sizeof set->currentId);
    return -3;
  }
  zvdidset_sub* subs = Subs(set);
  for (int i = 0; i < set->subs.count; ++i)
    subs[i].matched = zvdidset_matches(set->currentId, subs[i].objectId, set->wildChars, set->separators) ? 1 : 0;
  SortSubs(set);
  // Null when no record has exactly this id; zvdidset_findatt then starts with the sub-records.
  set->currentRec = xvfindrec(db, set->classId, objectId, XV_FIND_EXACT);
  set->adjusted = 1;
  return 0;
}

short zvdidset_findatt(zvdidset* set, xvdb db, unsigned short attribute, short* count, void* buffer,
                       short bytes) {
  // Zeroed up front so the count is 0 when an early return skips every read.
  if (count) *count = 0;
  if (set->mainId[0] == 0) return -1;
  if (!set->adjusted) return -3;
  if (set->currentRec && xvcopyatt(db, set->currentRec, attribute, count, buffer, bytes)) return 1;
  const zvdidset_sub* subs = Subs(set);
  // Unmatched sub-records sit behind the matched ones after sorting, so the loop ends at the first
  // of them and never reads one.
  for (int i = 0; i < set->subs.count && subs[i].matched; ++i)
    if (xvcopyatt(db, subs[i].rec, attribute, count, buffer, bytes)) return 1;
  if (set->mainRec && xvcopyatt(db, set->mainRec, attribute, count, buffer, bytes)) return 1;
  return 0;
}
