// What a device of a project file becomes in the host project: the user code
// under which its product data is registered, and from its dictionary class
// the host's part type and which of the block's two systems it joins.
#pragma once

#include <string>

// The block's system a device class joins.
enum DeviceSystem {
  DEVICE_SUPPLY_SYSTEM,
  DEVICE_EXHAUST_SYSTEM,
};

struct DeviceClass {
  const char* name;    // a device's class name begins with it
  const char* define;  // the host's part type
  DeviceSystem system;
};

// The class that wlxClassName begins with; NULL for any other class (or NULL).
const DeviceClass* FindDeviceClass(const char* wlxClassName);

// "KRL", "S" for exactly "dSupplyType" or "E" for exactly "dExtractType",
// then the family id's characters ("*" and blank written "_") while the code
// is at most DEVICE_USER_CODE_GROWS_UP_TO long: at most one more than that.
enum { DEVICE_USER_CODE_GROWS_UP_TO = 8 };
std::string DeviceUserCode(const char* wlxClassName, const char* familyId);

// The direction a device's part takes in the host: a supply device's turned
// a quarter turn about the Z axis (the turn its block got when it was
// placed), any other device's as it is.
struct fk_vector;
void DevicePartDirection(const char* wlxClassName, const fk_vector& direction, fk_vector& out);
