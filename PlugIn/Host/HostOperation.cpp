#include "HostOperation.h"

#include <limits.h>

void RequireRequestVersion(HostAutomationClient& client) {
  if (client.GetVersion() < (int)HOST_VERSION_REQUESTS) throw HOST_TOO_OLD_TEXT;
}

int RequireSystemCount(HostAutomationClient& client) {
  double count = 0;
  if (client.GetNumberValue("", HOST_SYSTEM_COUNT_PATH, count) != 0 || !(count > 0)) throw HOST_NO_SYSTEMS_TEXT;
  return HostNumberToInt(count);
}

int HostNumberToInt(double value) {
  if (value != value) return 0;
  if (value >= (double)INT_MAX) return INT_MAX;
  if (value <= (double)INT_MIN) return INT_MIN;
  return (int)value;
}
