/*
 * Maps a dictionary class name to its device class, builds a device's user code, and turns the
 * part direction of supply devices a quarter turn.
 */
#include "DeviceRules.h"

#include <Formek640.h>

#include <string.h>

namespace {

const DeviceClass kDeviceClasses[] = {
    {"dSupplyType", "VNTPART_SUPPLY", DEVICE_SUPPLY_SYSTEM},
    {"dExhaustType", "VNTPART_EXHAUST", DEVICE_EXHAUST_SYSTEM},
    {"dOutdoorType", "VNTPART_OUTDOOR", DEVICE_SUPPLY_SYSTEM},
    {"dExtractType", "VNTPART_EXTRACT", DEVICE_EXHAUST_SYSTEM},
};

const char kUserCodePrefix[] = "KRL";
const char kTurnedClass[] = "dSupplyType";

// A quarter turn about the Z axis, by rows.
const double kQuarterTurn[16] = {
    0, -1, 0, 0,  //
    1, 0,  0, 0,  //
    0, 0,  1, 0,  //
    0, 0,  0, 1,
};

}  // namespace

const DeviceClass* FindDeviceClass(const char* wlxClassName) {
  if (!wlxClassName) return nullptr;
  // Prefix match in table order: a name that only starts with "dSupplyType" still matches it.
  for (const DeviceClass& c : kDeviceClasses)
    if (strncmp(wlxClassName, c.name, strlen(c.name)) == 0) return &c;
  return nullptr;
}

std::string DeviceUserCode(const char* wlxClassName, const char* familyId) {
  std::string code = kUserCodePrefix;
  if (wlxClassName && strcmp(wlxClassName, kTurnedClass) == 0) code += 'S';
  if (wlxClassName && strcmp(wlxClassName, "dExtractType") == 0) code += 'E';
  // Blanks and asterisks become underscores, e.g. dExtractType with "A *B" gives "KRLEA__B". The
  // size test runs before each append, so the code can end one character past the limit.
  for (const char* c = familyId ? familyId : ""; *c && code.size() <= DEVICE_USER_CODE_GROWS_UP_TO; ++c)
    code += (*c == '*' || *c == ' ') ? '_' : *c;
  return code;
}

void DevicePartDirection(const char* wlxClassName, const fk_vector& direction, fk_vector& out) {
  // out starts as the given direction, so every class but dSupplyType keeps it unchanged.
  out = direction;
  if (wlxClassName && strcmp(wlxClassName, kTurnedClass) == 0) fk_vector_trans_to_cs(&direction, kQuarterTurn, &out);
}
