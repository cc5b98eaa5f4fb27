// A test module that, like the product's loader, loads a partial menu and another
// module from its own folder while its own initialisation is running.
#include "acad/acad.h"

#include <wctype.h>
#include <string>

ACRX_DEFINE_API_VERSION()

namespace {
// Finds this module's file by its loaded name. If the module is not found, or the path has no
// backslash, the result is an empty string.
std::wstring OwnFolder() {
  wchar_t path[MAX_PATH];
  HMODULE self = GetModuleHandleW(L"acstub_testloader.arx");
  DWORD n = self ? GetModuleFileNameW(self, path, MAX_PATH) : 0;
  std::wstring p(path, n);
  size_t cut = p.find_last_of(L'\\');
  return cut == std::wstring::npos ? std::wstring() : p.substr(0, cut);
}

// Loads through an upper-cased path and prints the file name, the result and, when the result is
// not positive, GetLastError.
void Load(const std::wstring& path) {
  std::wstring upper = path;
  for (auto& c : upper) c = (wchar_t)towupper(c);
  int rc = acedArxLoad(upper.c_str());
  acutPrintf(L"load %ls: %d (%lu)\n", upper.substr(upper.find_last_of(L'\\') + 1).c_str(), rc,
             rc > 0 ? 0ul : GetLastError());
}
}  // namespace

extern "C" __declspec(dllexport) AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    std::wstring folder = OwnFolder();
    std::wstring missing = folder + L"\\missing.cuix";
    // Unloading first means the load result printed next comes from a fresh state and not from an
    // earlier load of the same path.
    acedUnloadPartialMenu(missing.c_str());
    acutPrintf(L"menu missing: %d\n", (int)acedLoadPartialMenu(missing.c_str()));
    std::wstring present = folder + L"\\acstub_testloader.arx";
    acedUnloadPartialMenu(present.c_str());
    // Its own file serves as the present menu file.
    acutPrintf(L"menu present: %d\n", (int)acedLoadPartialMenu(present.c_str()));
    Load(folder + L"\\acstub.dll");  // no entry point: refused
    // Loads the test module while this module's own kInitAppMsg is still running.
    Load(folder + L"\\acstub_testmod.arx");
    // Unlocked and made MDI-aware, the same as the test module.
    acrxUnlockApplication(appId);
    AcRxDynamicLinker::cast(acrxSysRegistry()->at(L"DynamicLinker"))->registerAppMDIAware(appId);
  }
  if (msg == AcRx::kUnloadAppMsg) acutPrintf(L"loader unloads\n");
  return AcRx::kRetOK;
}
