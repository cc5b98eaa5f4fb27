// Shape data of the outline pictures: reading and normalising by shape code.
#include <string.h>

#include "zvdf.h"

namespace {
constexpr unsigned short kShapeDataAttribute = 1110;
constexpr int kNormalisedValues = 10;  // the caller's array holds at least this many
}  // namespace

short zvdf_check_shapedata(short* values, short* count, const vntds* ductSize) {
  if (!values || !count || *count < 1) return 0;
  // Values at or beyond the count are not data of this record: read them as 0.
  short old[kNormalisedValues];
  for (int i = 0; i < kNormalisedValues; ++i) old[i] = i < *count ? values[i] : 0;

  switch (old[0]) {
    case 104: {
      const short normalised[kNormalisedValues] = {
          118, old[3], old[1], static_cast<short>(old[1] / 2), old[1], old[2], old[4], old[5], old[6], old[7]};
      memcpy(values, normalised, sizeof normalised);
      *count = kNormalisedValues;
      break;
    }
    case 130:
      if (*count < 3 || old[2] < 1) {
        values[2] = 500;
        if (*count < 2) values[1] = 50;
        if (*count < 3) *count = 3;
      }
      break;
    case 140:
    case 150:
      if (*count < 2 || old[1] < 1) {
        values[1] = 200;
        if (*count < 2) *count = 2;
      }
      break;
    case 181:
      if (ductSize) {
        values[0] = 180;
        values[2] = static_cast<short>(ductSize->width + 2 * old[2]);
        values[3] = static_cast<short>(ductSize->height + 2 * old[3]);
      }
      break;
    case 183:
      if (ductSize) {
        values[0] = 182;
        values[2] = static_cast<short>(ductSize->width + 2 * old[2]);
      }
      break;
    default:
      break;
  }
  return 0;
}

short zvdf_load_shapedata(xvdb db, xvrec rec, const vntds* ductSize, short* values, short maxCount) {
  if (!values || maxCount < 1) return 0;
  // The caller's array may hold another record's values.
  const int cleared = maxCount > kNormalisedValues ? maxCount : kNormalisedValues;
  memset(values, 0, sizeof(short) * cleared);
  const int bytes = maxCount > 16383 ? 32766 : maxCount * 2;
  short count = 0;
  if (!xvcopyatt(db, rec, kShapeDataAttribute, &count, values, static_cast<short>(bytes)) || count < 1)
    return 0;
  zvdf_check_shapedata(values, &count, ductSize);
  return count > maxCount ? maxCount : count;
}
