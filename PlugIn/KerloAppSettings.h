// The 40 registry values of KerloApp in the order of reading and writing,
// with their kinds and defaults, walked by a visitor so that loading and
// saving share one table.
#pragma once

#include "KerloApp.h"

#include <windows.h>

class PRegistryApp;

// The number of values the table walks.
enum { KERLO_SETTINGS_COUNT = 40 };

// Reads every value into its field (missing or too long: the default).
// pathDefault is the construction value of the two path values.
void ReadKerloSettings(PRegistryApp& store, KerloApp& app, const char* pathDefault);
// Writes every value from its field to the user key.
void WriteKerloSettings(PRegistryApp& store, const KerloApp& app);

// A float field as the DWORD it is stored as: truncated toward zero (clamped
// to the 64-bit range first), the low 32 bits.
DWORD FloatSettingToDword(float value);
