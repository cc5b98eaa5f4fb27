// The neighbouring pair of rows around a target value.
#include "zvca_sound_pair.h"

namespace {
// The earliest row with the smallest (or largest) value, skipping one row
// and, where others exist, the rows of one value.
int Extreme(const float* values, int count, bool smallest, int skip) {
  int found = -1;
  for (int pass = 0; pass < 2 && found < 0; ++pass) {
    for (int i = 0; i < count; ++i) {
      if (i == skip) continue;
      if (pass == 0 && skip >= 0 && values[i] == values[skip]) continue;
      if (found < 0 || (smallest ? values[i] < values[found] : values[i] > values[found])) found = i;
    }
  }
  return found;
}
}  // namespace

bool zvca_sound_pair(const float* values, int count, float t, int* lower, int* upper) {
  if (!values || count < 2) return false;
  int below = -1, above = -1;
  for (int i = 0; i < count; ++i) {
    if (values[i] <= t && (below < 0 || values[i] > values[below])) below = i;
    if (values[i] >= t && (above < 0 || values[i] < values[above])) above = i;
  }
  if (below < 0) {  // below every row: the two lowest
    below = Extreme(values, count, true, -1);
    above = Extreme(values, count, true, below);
  } else if (above < 0) {  // above every row: the two highest
    above = Extreme(values, count, false, -1);
    below = Extreme(values, count, false, above);
  }
  *lower = below;
  *upper = above;
  return true;
}
