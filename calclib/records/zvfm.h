// Product family member lists: the members of a family record with their
// codes, descriptions, installation definitions, duct sizes and shape data.
// The caller owns the list header; the library owns and frees its items.
// Calling order: zvfm_init, zvfm_read (as often as needed), zvfm_get for
// 0..count-1, zvfm_release. The w forms hold the code and description as
// UTF-16 text.
#pragma once

#include <wchar.h>

#include "Velmo640.h"
#include "gw_array.h"
#include "vntds.h"

#pragma pack(push, 1)
struct zvfm_list {
  gwarray items;            // zvfm_item elements
  char classId[3];          // family record class, raw
  char objectId[30];        // family object id as given
  char code[40];
  char description[80];
  char installation[80];    // installation definition
  short idLength;           // family id length without trailing blanks and NULs
  short wildcardPosition;   // first "*" in the family id, else idLength
  short kind;               // attribute 1150; 0 when missing
};

struct zvfm_item {
  char objectId[30];        // raw, blank-padded
  char code[40];
  char description[80];
  char installation[80];    // the family's when the member has none
  vntds ductSize;
  short shapeData[50];      // attribute 1110 as stored
  short shapeDataCount;
};

struct zvfm_listw {
  gwarray items;            // zvfm_itemw elements
  char classId[3];
  char objectId[30];
  wchar_t code[40];
  wchar_t description[80];
  char installation[80];
  short idLength;
  short wildcardPosition;
  short kind;
};

struct zvfm_itemw {
  char objectId[30];
  wchar_t code[40];
  wchar_t description[80];
  char installation[80];
  vntds ductSize;
  short shapeData[50];
  short shapeDataCount;
};
#pragma pack(pop)

static_assert(sizeof(zvfm_list) == 255, "zvfm_list crosses the module boundary");
static_assert(sizeof(zvfm_item) == 338, "zvfm_item crosses the module boundary");
static_assert(sizeof(zvfm_listw) == 375, "zvfm_listw crosses the module boundary");
static_assert(sizeof(zvfm_itemw) == 458, "zvfm_itemw crosses the module boundary");

#ifdef __cplusplus
extern "C" {
#endif

// Zeroes the header and prepares the item array.
void zvfm_init(zvfm_list* list);
// Frees the items, then zvfm_init.
void zvfm_reset(zvfm_list* list);
// Frees the items and zeroes the header (init again before reuse).
void zvfm_release(zvfm_list* list);
// 1 for the id segment separators blank, "+", "-", "." and "/".
int zvfm_is_codeparam_separator(char c);
// For a raw candidate id (31 readable bytes): 0 a member of the wildcard
// family, -1 not a member (or the family itself), 1 beyond the family in key
// order.
int zvfm_is_member(const zvfm_list* list, const char* candidateId);
// Appends the item built from a member record: 0, or -2 out of memory.
int zvfm_add(zvfm_list* list, xvdb db, xvrec rec);
// Rebuilds the list from the family record (classId, objectId): the number of
// items (0 when the family record is missing), -1 when a kind-2 family's
// member list (attribute 1604) does not hold 30-byte ids, or -2 when memory
// ran out (the list then holds no items).
int zvfm_read(zvfm_list* list, xvdb db, const char* classId, const char* objectId);
// Copies item index: 0, or -1 with out zeroed outside [0, count).
int zvfm_get(const zvfm_list* list, int index, zvfm_item* out);

void zvfm_initw(zvfm_listw* list);
void zvfm_resetw(zvfm_listw* list);
void zvfm_releasew(zvfm_listw* list);
int zvfm_is_memberw(const zvfm_listw* list, const char* candidateId);
int zvfm_addw(zvfm_listw* list, xvdb db, xvrec rec);
int zvfm_readw(zvfm_listw* list, xvdb db, const char* classId, const char* objectId);
int zvfm_getw(const zvfm_listw* list, int index, zvfm_itemw* out);

#ifdef __cplusplus
}
#endif
