#include "KerloCommands.h"

#include "CheckHost.h"
#include "CommandFrame.h"
#include "KerloApp.h"

namespace {
// The host version the import needs.
const unsigned kImportMinimumHostVersion = 20080105;
}  // namespace

void KerloImportProject() {
  RunKerloCommand("KerloImportProject", [](KerloApp& app) {
    if (!CheckHost(kImportMinimumHostVersion)) return;
    app.ImportProject();
  });
}
