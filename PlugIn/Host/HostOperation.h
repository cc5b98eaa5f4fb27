// What the host operations share: the project's system count path, the
// texts of the common failures and the version check of every request.
#pragma once

#include "HostAutomationClient.h"

#define HOST_SYSTEM_COUNT_PATH "Count(/Project/Ductwork/System)"
#define HOST_NO_SYSTEMS_TEXT "Tarnvik systems can not be found. Please, open Tarnvik project."
#define HOST_TOO_OLD_TEXT "Tarnvik version is too old"

// Throws HOST_TOO_OLD_TEXT when the host is older than HOST_VERSION_REQUESTS.
void RequireRequestVersion(HostAutomationClient& client);

// Reads the project's number of ductwork systems; throws HOST_NO_SYSTEMS_TEXT
// when it cannot be read or is not positive. The count as a whole number
// (truncated toward zero, at most INT_MAX).
int RequireSystemCount(HostAutomationClient& client);

// A host number as an int: truncated toward zero, clamped to the int range
// first (NaN gives 0).
int HostNumberToInt(double value);
