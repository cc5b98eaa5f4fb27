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

// A custom part's line-type definitions: line types 1 to 4, each on the
// layer "Kerlo".
std::string LinetypeDefinitions();
