// What the host operations share: the project's system count path, the
// texts of the common failures and the version check of every request.
#pragma once

#include "HostAutomationClient.h"

#define HOST_SYSTEM_COUNT_PATH "Count(/Project/Ductwork/System)"
#define HOST_NO_SYSTEMS_TEXT "Tarnvik systems can not be found. Please, open Tarnvik project."
#define HOST_TOO_OLD_TEXT "Tarnvik version is too old"
#define HOST_VERSION_UNREADABLE_TEXT "Tarnvik version can not be read: the host did not answer the call"
#define HOST_NO_PART_ID_TEXT "Tarnvik answered the part request without a part id"

// The host's version; throws HOST_VERSION_UNREADABLE_TEXT when the call fails.
int RequireVersion(HostAutomationClient& client);

// Throws HOST_TOO_OLD_TEXT when the host is older than HOST_VERSION_REQUESTS
// (HOST_VERSION_UNREADABLE_TEXT when its version cannot be read).
void RequireRequestVersion(HostAutomationClient& client);

// Throws HOST_NO_PART_ID_TEXT when a part request that succeeded gave no id:
// the empty id would name the project itself.
void RequirePartId(const std::string& partId);

// Reads the project's number of ductwork systems; throws HOST_NO_SYSTEMS_TEXT
// when it cannot be read or is not a positive finite number. The count as a whole number
// (truncated toward zero, at most INT_MAX).
int RequireSystemCount(HostAutomationClient& client);

// A host number as an int: truncated toward zero, clamped to the int range
// first (NaN gives 0).
int HostNumberToInt(double value);
