// KerloApp::GetDuctworkSystems: the host project's ductwork systems, in the
// host's order, for the import's choice of supply and exhaust system.
#include "KerloApp.h"

#include "HostOperation.h"
#include "ReportException.h"

#include <math.h>
#include <stdio.h>

namespace {

const size_t kSystemPathSize = 64;

}  // namespace

int KerloApp::GetDuctworkSystems() {
  DuctworkSystems.clear();
  try {
    HostClient client;
    RequireRequestVersion(*client);
    int count = RequireSystemCount(*client);
    for (int i = 0; i < count; ++i) {
      char path[kSystemPathSize];
      snprintf(path, sizeof path, "/Project/Ductwork/System[%i]/ID", i);
      double id = 0;
      // A number that is no id (NaN, infinite) is no better than none.
      if (client->GetNumberValue("", path, id) != 0 || !isfinite(id)) throw "Can't get ID of Tarnvik System";
      snprintf(path, sizeof path, "/Project/Ductwork/System[%i]/Name", i);
      std::string name;
      if (client->GetStringValue("", path, name) != 0) throw "Can't get Name of Tarnvik System";
      DuctworkSystems.push_back({HostNumberToInt(id), name});
    }
    return 0;
  } catch (...) {
    ReportException("Failed to get dyctwork systems");
    return -1;
  }
}
