// Loading and unloading ObjectARX modules: a module is loaded by full path under
// its own file name, gets kInitAppMsg (also while another module's initialisation
// is still running) and, at unload, kUnloadAppMsg.
#include "acstubInternal.h"

#include <memory>

namespace {
using acstub::AppRecord;

// Records are never moved: a module keeps its appId pointer.
std::vector<std::unique_ptr<AppRecord>>& Apps() {
  static auto* apps = new std::vector<std::unique_ptr<AppRecord>>;
  return *apps;
}

std::wstring FileNameOf(const std::wstring& path) {
  size_t cut = path.find_last_of(L"\\/");
  return cut == std::wstring::npos ? path : path.substr(cut + 1);
}

AppRecord* FindByName(const std::wstring& nameOrPath) {
  std::wstring name = FileNameOf(nameOrPath);
  for (auto& app : Apps())
    if (acstub::SameName(app->name, name)) return app.get();
  return nullptr;
}

void Forget(AppRecord* app) {
  auto& apps = Apps();
  for (auto it = apps.begin(); it != apps.end(); ++it)
    if (it->get() == app) {
      apps.erase(it);
      return;
    }
}

// Frees the module after taking out any command it left registered.
void Release(const std::wstring& name, HMODULE module) {
  if (size_t n = acstub::RemoveCommandsIn(module))
    acstubLogEvent(L"removed " + std::to_wstring(n) + L" command(s) left by " + name);
  FreeLibrary(module);
}

int SendMessageTo(AppRecord* app, int msg) {
  acstubLogEvent(L"message " + std::to_wstring(msg) + L" " + app->name);
  return (int)app->entry((AcRx::AppMsgCode)msg, app);
}

// Tells the module it goes, logs "<verb> <name>", then forgets and frees it.
void Unload(AppRecord* app, const wchar_t* verb) {
  SendMessageTo(app, AcRx::kUnloadAppMsg);
  HMODULE module = app->module;
  std::wstring appName = app->name;
  acstubLogEvent(verb + (L" " + appName));
  Forget(app);
  Release(appName, module);
}
}  // namespace

namespace acstub {
AppRecord* FindApp(void* appId) {
  for (auto& app : Apps())
    if (app.get() == appId) return app.get();
  return nullptr;
}
}  // namespace acstub

int acedArxLoad(const ACHAR* path) {
  if (!path || !*path) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return RTERROR;
  }
  std::wstring name = FileNameOf(path);
  if (FindByName(name)) {
    acstubLogEvent(L"arxload " + name + L": already loaded");
    return RTNORM;
  }
  HMODULE module = LoadLibraryW(path);
  if (!module) {
    DWORD error = GetLastError();
    acstubLogEvent(L"arxload " + std::wstring(path) + L": LoadLibrary failed " + std::to_wstring(error));
    SetLastError(error);
    return RTERROR;
  }
  auto entry = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(
      reinterpret_cast<void*>(GetProcAddress(module, "acrxEntryPoint")));
  auto version = reinterpret_cast<AcRxGetApiVersionFn>(reinterpret_cast<void*>(GetProcAddress(module, "acrxGetApiVersion")));
  if (!entry || (version && version() != ACSTUB_API_VERSION)) {
    FreeLibrary(module);
    acstubLogEvent(L"arxload " + std::wstring(path) + (entry ? L": wrong API version" : L": no acrxEntryPoint"));
    SetLastError(ERROR_PROC_NOT_FOUND);
    return RTERROR;
  }
  auto record = std::make_unique<AppRecord>();
  record->name = name;
  record->path = path;
  record->module = module;
  record->entry = entry;
  AppRecord* app = record.get();
  Apps().push_back(std::move(record));
  acstubLogEvent(L"arxload " + name);
  // The module may load others from here (re-entrant): no iterator is held.
  int result = SendMessageTo(app, AcRx::kInitAppMsg);
  if (result == AcRx::kRetError) {
    acstubLogEvent(L"arxload " + name + L": initialisation failed, unloaded");
    Forget(app);
    Release(name, module);
    SetLastError(ERROR_DLL_INIT_FAILED);
    return RTERROR;
  }
  app->initialised = true;
  return RTNORM;
}

int acedArxUnload(const ACHAR* name) {
  AppRecord* app = name ? FindByName(name) : nullptr;
  if (!app) return RTERROR;
  if (!app->unlocked) {
    acstubLogEvent(L"arxunload " + app->name + L": locked");
    return RTERROR;
  }
  Unload(app, L"arxunload");
  return RTNORM;
}

bool acrxUnlockApplication(void* appId) {
  AppRecord* app = acstub::FindApp(appId);
  if (!app) {
    acstubLogEvent(L"unlockApplication: unknown application");
    return false;
  }
  app->unlocked = true;
  acstubLogEvent(L"unlockApplication " + app->name);
  return true;
}

bool acrxApplicationIsLocked(const ACHAR* name) {
  AppRecord* app = name ? FindByName(name) : nullptr;
  return app && !app->unlocked;
}

int acstubSendAppMessage(const ACHAR* name, int msg) {
  AppRecord* app = name ? FindByName(name) : nullptr;
  return app ? SendMessageTo(app, msg) : -1;
}

std::vector<std::wstring> acstubLoadedApps() {
  std::vector<std::wstring> out;
  for (auto& app : Apps()) out.push_back(app->name);
  return out;
}

// AutoCAD shuts applications down newest first, locked or not.
void acstubUnloadAllApps() {
  while (!Apps().empty()) Unload(Apps().back().get(), L"unload");
}
