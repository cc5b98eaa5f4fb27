// Membership of a record in a wildcard family such as X1-*-200: the exact
// prefix before the first "*", every further family segment beginning the
// candidate's segment at the same place, the same separators between them.
#include "zvfm_member.h"

#include <string.h>

#include "zvfm.h"

namespace {
constexpr int kIdLength = 30;

bool IsSeparator(char c) { return zvfm_is_codeparam_separator(c) != 0; }

int RawLength(const char* id) {
  int length = kIdLength;
  while (length > 0 && (id[length - 1] == ' ' || id[length - 1] == 0)) --length;
  return length;
}

// The first separator at or after position in text, or end.
int SegmentEnd(const char* text, int position, int end) {
  while (position < end && !IsSeparator(text[position])) ++position;
  return position;
}
}  // namespace

int zvfm_is_codeparam_separator(char c) {
  return c == ' ' || c == '+' || c == '-' || c == '.' || c == '/' ? 1 : 0;
}

int zvfm_match(const char* family, int idLength, int wildcard, const char* candidate) {
  const int L = idLength;
  const int W = wildcard;
  if (memcmp(candidate, family, L) == 0) return -1;  // the family itself, or an id beginning with it
  if (memcmp(candidate, family, W) != 0) return 1;   // the scan has left the family's key range
  const int N = RawLength(candidate);

  int i = W, j = W;
  if (IsSeparator(candidate[j])) ++j;
  for (;;) {
    const int ie = SegmentEnd(family, i, L);
    const int je = SegmentEnd(candidate, j, N);
    if (i < L && family[i] != '*') {
      for (int k = i, m = j; k < ie; ++k, ++m)
        if (m >= je || family[k] != candidate[m]) return -1;
    }
    i = ie;
    j = je;
    if (i >= L) return 0;
    if (j > kIdLength || family[i] != candidate[j]) return -1;
    ++i;
    ++j;
  }
}
