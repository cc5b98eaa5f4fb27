// The XML texts the plug-in sends to the host. Each template is fixed; every
// value that comes from an imported project is escaped on its own and put
// into its place, so a value can neither break the XML nor act as a format.
#pragma once

#include <string>

// Registers a device's product data: the product database file, the
// dictionary class, the user code and the product family key.
std::string ProductDataRequest(const char* databaseFile, const char* wlxClassName, const char* userCode,
                               const char* familyId);

// Creates a custom part (a hood or a light) in systemId. position, direction
// and normal: three numbers each, as the project file holds them.
// productCode NULL or empty: no Productcode element. customType NULL or
// empty: "Special"; it is one of the plug-in's own constants and goes in as
// it is.
std::string CustomPartRequest(int systemId, const char* position, const char* direction, const char* normal,
                              const char* customType, const char* productCode, const char* layer);

// What a duct device part is made of: the device item's values as the
// project file holds them, its host part type and system, and its direction
// (three numbers, written "%f %f %f"). collarLength NULL: no CollarLength.
struct DuctDeviceValues {
  const char* wlxClassName;
  const char* userCode;
  const char* familyId;
  const char* productId;
  const char* define;
  int systemId;
  const char* position;
  double direction[3];
  const char* normal;
  const char* rotationAngle;
  const char* collarLength;
  const char* airflowLs;
};
// Creates a duct device part (a supply, exhaust, outdoor or extract device).
std::string DuctDeviceRequest(const DuctDeviceValues& device);

// A custom part's line-type definitions: line types 1 to 4, each on the
// layer "Kerlo".
std::string LinetypeDefinitions();
