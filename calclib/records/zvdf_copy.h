// Copying a whole product (its record, the model record it names and, for a
// family, every member with the family's shared values) from one open
// database into another, and deleting a product with its members.
#pragma once

#include "Velmo640.h"

#ifdef __cplusplus
extern "C" {
#endif

// 0; -1 when the source has no record with that key; -2 when the destination
// refused a write (what was written before stays there); -3 when the
// family's member list cannot be read (nothing is written).
short zvdf_copy_recs(xvdb source, xvdb destination, const char* classId, const char* objectId);
// 0; -1 when there is no record with that key; -2 when a record could not be
// deleted (the ones deleted before stay deleted); -3 when the family's member
// list cannot be read (nothing is deleted). A record named twice, or already
// gone, counts as deleted. Model records stay.
short zvdf_delete_recs(xvdb db, const char* classId, const char* objectId);

#ifdef __cplusplus
}
#endif
