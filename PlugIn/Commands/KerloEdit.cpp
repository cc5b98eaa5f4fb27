/*
 * Command that has the app edit an object inside the command frame.
 */
#include "KerloCommands.h"

#include "CommandFrame.h"
#include "KerloApp.h"

void KerloEdit() {
  RunKerloCommand("KerloEdit", [](KerloApp& app) { app.EditObject(); });
}
