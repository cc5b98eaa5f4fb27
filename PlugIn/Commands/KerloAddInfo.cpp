/*
 * Command that has the app add an information text inside the command frame.
 */
#include "KerloCommands.h"

#include "CommandFrame.h"
#include "KerloApp.h"

void KerloAddInfo() {
  RunKerloCommand("KerloAddInfo", [](KerloApp& app) { app.AddInformationText(); });
}
