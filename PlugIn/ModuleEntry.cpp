/*
 * Answers AutoCAD's application messages for the plug-in: initialisation registers the command
 * table and the service, moves the current directory to the module's own folder, loads the extra
 * modules and unlocks the application, and unload frees the extra modules and removes commands and
 * service. Commands are registered before the extra modules load, so a failed load must undo the
 * registration before returning kRetError.
 */
#include "ModuleEntry.h"

#include "ExtraModules.h"
#include "KerloCommands.h"
#include "KerloPaths.h"
#include "ModuleFolder.h"

#include <string.h>
#include <windows.h>

const KerloCommandRow g_kerloCommands[] = {
    {L"KerloAddModule", KerloAddModule},
    {L"KerloAddSupply", KerloAddSupply},
    {L"KerloAddExhaust", KerloAddExhaust},
    {L"KerloAddLight", KerloAddLight},
    {L"KerloAddInfo", KerloAddInfo},
    {L"KerloEdit", KerloEdit},
    {L"KerloExportProject", KerloExportProject},
    {L"KerloImportProject", KerloImportProject},
};
// The count follows the table, so a row added above is registered and removed with the group
// without any other change.
const int g_kerloCommandCount = sizeof g_kerloCommands / sizeof g_kerloCommands[0];

int ModuleOwnFolder(const char* moduleFile, char* buffer, size_t bufferSize) {
  if (!buffer || bufferSize == 0) return -1;
  buffer[0] = 0;
  HMODULE module = moduleFile ? GetModuleHandleA(moduleFile) : nullptr;
  if (!module) return -1;
  std::string folder = ModuleFileFolder(module);
  // A folder that leaves no room for the terminator is refused, not cut: a buffer of 10 bytes
  // takes at most 9 characters.
  if (folder.empty() || folder.size() + 1 > bufferSize) return -1;
  memcpy(buffer, folder.c_str(), folder.size() + 1);
  return 0;
}

void RegisterKerloCommands() {
  AcEdCommandStack* stack = AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS"));
  if (stack) {
    for (int i = 0; i < g_kerloCommandCount; ++i)
      stack->addCommand(KERLO_COMMAND_GROUP, g_kerloCommands[i].name, g_kerloCommands[i].name, ACRX_CMD_MODAL,
                        g_kerloCommands[i].function, nullptr, -1, AcRxResourceInstance::empty(), nullptr);
  }
  acrxRegisterService(KERLO_SERVICE_NAME);
}

void RemoveKerloCommands() {
  AcEdCommandStack* stack = AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS"));
  if (stack) stack->removeGroup(KERLO_COMMAND_GROUP);
  AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(L"ServiceDictionary"));
  // remove hands back the service object taken out of the dictionary, and it is deleted here.
  if (services) delete services->remove(KERLO_SERVICE_NAME);
}

AcRx::AppRetCode InitialiseKerloModule(void* appId, ExtraModuleEntry* extraModules, int extraModuleCount) {
  RegisterKerloCommands();
  char folder[KERLO_PATH_SIZE];
  // On -1 the buffer is empty, so the current directory stays as it was and LoadExtraModules gets
  // an empty folder.
  if (ModuleOwnFolder(KERLO_MODULE_FILE, folder, sizeof folder) == 0 && folder[0]) SetCurrentDirectoryA(folder);
  if (LoadExtraModules(extraModules, extraModuleCount, folder) != 0) {
    // No command may be left pointing into a module that AutoCAD unloads.
    RemoveKerloCommands();
    return AcRx::kRetError;
  }
  acrxUnlockApplication(appId);
  AcRxDynamicLinker* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
  if (linker) linker->registerAppMDIAware(appId);
  return AcRx::kRetOK;
}

AcRx::AppRetCode KerloEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg:
      return InitialiseKerloModule(appId, g_extraModules, g_extraModuleCount);
    case AcRx::kUnloadAppMsg:
      // The extra modules go before the commands, the reverse of the order in which initialisation
      // set them up.
      FreeExtraModules(g_extraModules, g_extraModuleCount);
      RemoveKerloCommands();
      return AcRx::kRetOK;
    default:
      return AcRx::kRetOK;
  }
}
