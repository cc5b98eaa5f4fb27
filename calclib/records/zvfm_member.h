// Internal: the membership test of wildcard families, shared by the narrow
// and the wide member lists.
#pragma once

// familyId with its id length and wildcard position; candidate is a raw id
// with at least 31 readable bytes. 0 member, -1 not a member, 1 beyond the
// family in key order.
int zvfm_match(const char* familyId, int idLength, int wildcardPosition, const char* candidate);
