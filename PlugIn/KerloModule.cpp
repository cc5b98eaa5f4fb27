// Entry points of the plug-in module: Windows' (process attach and detach) and
// AutoCAD's (application messages, see ModuleEntry.h). The module also exports
// the copy and lifetime members of the statistics library's classes.
#define TARNVIK_STATS_EXPORT_CLASSES
#include <TarnvikPluginsStatisticsWrapper.h>

#include "ModuleEntry.h"

#include <acad/AcRx.h>
#include <windows.h>

TARNVIK_STATS_DEFINE_CLASS_MEMBERS()

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}

extern "C" __declspec(dllexport) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  return KerloEntryPoint(message, appId);
}

ACRX_DEFINE_API_VERSION()
