// AutoCAD's entry into the loader: load everything on initialisation, free the
// libraries on unload. The loader reports success to AutoCAD either way, so that
// it stays loaded and its failures stay readable on the command line.
#include "ModuleTable.h"

#include <acad/AcRx.h>

extern "C" __declspec(dllexport) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode message, void* appId) {
  switch (message) {
    case AcRx::kInitAppMsg: {
      LoadModules();
      acrxUnlockApplication(appId);
      AcRxDynamicLinker* linker = AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"));
      if (linker) linker->registerAppMDIAware(appId);
      break;
    }
    case AcRx::kUnloadAppMsg:
      UnloadModules();
      break;
    default:
      break;
  }
  return AcRx::kRetOK;
}

ACRX_DEFINE_API_VERSION()
