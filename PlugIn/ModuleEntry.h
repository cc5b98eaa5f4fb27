// What the plug-in module does on AutoCAD's application messages: on
// initialisation it registers its commands (group "KRLO_CMDS") and its service
// "KRLO", makes its own folder the current directory, loads its extra modules
// and declares itself MDI-aware; on unload it takes all that away again.
#pragma once

#include <acad/AcRx.h>

#include <stddef.h>

#define KERLO_COMMAND_GROUP L"KRLO_CMDS"
#define KERLO_SERVICE_NAME L"KRLO"

struct KerloCommandRow {
  const ACHAR* name;  // global and local name
  AcRxFunctionPtr function;
};

// The commands in registration order: those whose run functions exist.
extern const KerloCommandRow g_kerloCommands[];
extern const int g_kerloCommandCount;

// The folder of a loaded module, without the trailing backslash: 0, or -1 and
// an empty buffer when the module is not loaded or its path does not fit.
int ModuleOwnFolder(const char* moduleFile, char* buffer, size_t bufferSize);

void RegisterKerloCommands();
void RemoveKerloCommands();

struct ExtraModuleEntry;

// Initialisation with a table of extra modules: kRetOK, or kRetError when one
// does not load; the commands and the service are then removed again, because
// AutoCAD unloads a module whose initialisation fails.
AcRx::AppRetCode InitialiseKerloModule(void* appId, ExtraModuleEntry* extraModules, int extraModuleCount);

// The plug-in module's acrxEntryPoint: kRetOK, or kRetError when an extra
// module does not load (its commands and service are then removed again).
AcRx::AppRetCode KerloEntryPoint(AcRx::AppMsgCode message, void* appId);
