#include "LightValueRules.h"

#include "NumberField.h"

namespace {

const char kRecessed[] = "Recessed mounting";
const char kPendant[] = "Pendant mounting";
// For a hood the pendant mounting is the default of two light families.
const char kPendantForHood[] = "Pendant mounting (default for LHP and LHL)";

// Heights of the light under its hood, in millimetres.
const char kHeightInCeiling[] = "HI=0;";
const char kHeightRecessed[] = "HI=60;";
const char kHeightPendant[] = "HI=180;";

}  // namespace

const char* PendantMountingText(float hoodType) {
  return TruncateToInt(hoodType) == LIGHT_HOOD_TYPE_HOOD ? kPendantForHood : kPendant;
}

int BuildMountingItems(ComboListData** items, float hoodType) {
  if (!items) return -1;
  FreeComboListData(items);
  if (InsertComboListDataItem(items, LIGHT_MOUNTING_RECESSED, kRecessed) != 0) return -1;
  return InsertComboListDataItem(items, LIGHT_MOUNTING_PENDANT, PendantMountingText(hoodType));
}

std::string LightHeightParams(float hoodType, float mounting) {
  if (TruncateToInt(hoodType) == LIGHT_HOOD_TYPE_CEILING) return kHeightInCeiling;
  return mounting == LIGHT_MOUNTING_RECESSED ? kHeightRecessed : kHeightPendant;
}
