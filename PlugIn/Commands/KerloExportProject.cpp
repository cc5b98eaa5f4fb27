/*
 * Command that has the app export the project inside the command frame.
 */
#include "KerloCommands.h"

#include "CommandFrame.h"
#include "KerloApp.h"

void KerloExportProject() {
  RunKerloCommand("KerloExportProject", [](KerloApp& app) { app.ExportProject(); });
}
