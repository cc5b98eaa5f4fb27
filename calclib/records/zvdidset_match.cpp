// Matching and ordering of id-set ids; no database involved.
#include "zvdidset_match.h"

#include <string.h>

namespace {
// The zero check is needed because strchr also finds the terminator.
bool IsOneOf(char c, const char* chars) { return c != 0 && strchr(chars, c) != nullptr; }

// Number of wild characters, and for each the separators before it, summed.
void Weigh(const char* id, const char* wildChars, const char* separators, int& wilds, int& depth) {
  wilds = depth = 0;
  int separatorsSoFar = 0;
  for (const char* p = id; *p; ++p) {
    if (IsOneOf(*p, separators)) ++separatorsSoFar;
    if (IsOneOf(*p, wildChars)) {
      ++wilds;
      depth += separatorsSoFar;
    }
  }
}
}  // namespace

bool zvdidset_matches(const char* text, const char* pattern, const char* wildChars, const char* separators) {
  if (!text || !pattern || !*text || !*pattern) return false;
  while (*text && *pattern) {
    if (IsOneOf(*pattern, wildChars)) {
      while (*text && !IsOneOf(*text, separators)) ++text;
    } else {
      if (*text != *pattern) return false;
      ++text;
    }
    ++pattern;
  }
  return *text == 0 && *pattern == 0;
}

int zvdidset_order(const char* a, bool aMatched, const char* b, bool bMatched, const char* wildChars,
                   const char* separators) {
  // An unmatched a comes after b even when b is unmatched too.
  if (!aMatched) return 1;
  if (!bMatched) return -1;
  if (strcmp(a, b) == 0) return 0;
  int aWilds, aDepth, bWilds, bDepth;
  Weigh(a, wildChars, separators, aWilds, aDepth);
  Weigh(b, wildChars, separators, bWilds, bDepth);
  if (aWilds != bWilds) return aWilds < bWilds ? -1 : 1;
  // Among equal wild counts, wild characters behind more separators sort first.
  if (aDepth != bDepth) return aDepth > bDepth ? -1 : 1;
  for (; *a && *b; ++a, ++b) {
    const bool aWild = IsOneOf(*a, wildChars), bWild = IsOneOf(*b, wildChars);
    if (aWild != bWild) return aWild ? 1 : -1;
  }
  return 0;
}
