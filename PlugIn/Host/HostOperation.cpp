/*
 * Host checks that turn a failed or unfit answer into a thrown text: the version gate, the part id
 * and the system count, plus the clamp that turns host numbers into ints.
 */
#include "HostOperation.h"

#include <limits.h>
#include <math.h>

int RequireVersion(HostAutomationClient& client) {
  int version = 0;
  if (client.ReadVersion(version) != 0) throw HOST_VERSION_UNREADABLE_TEXT;
  return version;
}

void RequireRequestVersion(HostAutomationClient& client) {
  if (RequireVersion(client) < (int)HOST_VERSION_REQUESTS) throw HOST_TOO_OLD_TEXT;
}

void RequirePartId(const std::string& partId) {
  if (partId.empty()) throw HOST_NO_PART_ID_TEXT;
}

int RequireSystemCount(HostAutomationClient& client) {
  double count = 0;
  // !(count > 0) also rejects NaN, which compares false, and isfinite rejects +infinity.
  if (client.GetNumberValue("", HOST_SYSTEM_COUNT_PATH, count) != 0 || !(count > 0) || !isfinite(count))
    throw HOST_NO_SYSTEMS_TEXT;
  return HostNumberToInt(count);
}

int HostNumberToInt(double value) {
  // Only NaN differs from itself. Clamping before the cast keeps out-of-range doubles from the
  // undefined conversion, e.g. 3e9 gives INT_MAX.
  if (value != value) return 0;
  if (value >= (double)INT_MAX) return INT_MAX;
  if (value <= (double)INT_MIN) return INT_MIN;
  return (int)value;
}
