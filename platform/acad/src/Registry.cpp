// The system registry with AutoCAD's three entries: the command stack, the
// dynamic linker and the service dictionary.
#include "acstubInternal.h"

#include <memory>

namespace {
using acstub::SameName;

// A dictionary with case-sensitive keys, like AutoCAD's registry dictionaries.
class Dictionary : public AcRxDictionary {
public:
  // A linear search with an exact, case-sensitive comparison. A null key finds nothing.
  AcRxObject* at(const ACHAR* key) const override {
    for (auto& e : entries_)
      if (key && e.first == key) return e.second;
    return nullptr;
  }
  // Hands the stored object back without deleting it. The caller decides what happens to it.
  AcRxObject* remove(const ACHAR* key) override {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (key && it->first == key) {
        AcRxObject* obj = it->second;
        entries_.erase(it);
        return obj;
      }
    return nullptr;
  }
  // An existing key gets the new object and the old one is returned. A new key is appended, so
  // keys() keeps insertion order. A null key stores nothing.
  AcRxObject* atPut(const ACHAR* key, AcRxObject* obj) override {
    if (!key) return nullptr;
    for (auto& e : entries_)
      if (e.first == key) {
        AcRxObject* old = e.second;
        e.second = obj;
        return old;
      }
    entries_.emplace_back(key, obj);
    return nullptr;
  }
  // A key stored with a null object counts as absent.
  bool has(const ACHAR* key) const override { return at(key) != nullptr; }
  Adesk::UInt32 numEntries() const override { return (Adesk::UInt32)entries_.size(); }
  std::vector<std::wstring> keys() const {
    std::vector<std::wstring> out;
    for (auto& e : entries_) out.push_back(e.first);
    return out;
  }

private:
  std::vector<std::pair<std::wstring, AcRxObject*>> entries_;
};

// One registered command. local falls back to global when none is given.
struct Command {
  std::wstring group, global, local;
  Adesk::Int32 flags;
  AcRxFunctionPtr func;
};

class CommandStack : public AcEdCommandStack {
public:
  Acad::ErrorStatus addCommand(const ACHAR* group, const ACHAR* global, const ACHAR* local, Adesk::Int32 flags,
                               AcRxFunctionPtr func, AcEdUIContext*, int, const AcRxResourceInstance&,
                               AcEdCommand** ret) override {
    if (ret) *ret = nullptr;
    // The group, the global name and the function are required. The local name is optional.
    if (!group || !global || !*global || !func) return Acad::eInvalidInput;
    for (auto& c : commands_)
      if (SameName(c.group, group) && SameName(c.global, global)) return Acad::eDuplicateKey;
    commands_.push_back({group, global, local && *local ? local : global, flags, func});
    acstubLogEvent(L"addCommand " + std::wstring(group) + L" " + global);
    return Acad::eOk;
  }
  // Removes every command of the group and logs the call either way. It returns eKeyNotFound when
  // nothing matched.
  Acad::ErrorStatus removeGroup(const ACHAR* group) override {
    if (!group) return Acad::eInvalidInput;
    size_t before = commands_.size();
    for (auto it = commands_.begin(); it != commands_.end();)
      it = SameName(it->group, group) ? commands_.erase(it) : it + 1;
    acstubLogEvent(L"removeGroup " + std::wstring(group));
    return commands_.size() < before ? Acad::eOk : Acad::eKeyNotFound;
  }
  // Removes only the first match and logs nothing.
  Acad::ErrorStatus removeCmd(const ACHAR* group, const ACHAR* global) override {
    for (auto it = commands_.begin(); it != commands_.end(); ++it)
      if (group && global && SameName(it->group, group) && SameName(it->global, global)) {
        commands_.erase(it);
        return Acad::eOk;
      }
    return Acad::eKeyNotFound;
  }
  // The newest registration of a name wins, as a later module overrides.
  AcRxFunctionPtr find(const std::wstring& name) const {
    // The search runs from the back, so of two commands named "X" the later addCommand is
    // returned. Both the global and the local name match.
    for (auto it = commands_.rbegin(); it != commands_.rend(); ++it)
      if (SameName(it->global, name) || SameName(it->local, name)) return it->func;
    return nullptr;
  }
  // Takes out the commands whose function lives in the module's image.
  size_t removeCommandsIn(HMODULE module) {
    size_t before = commands_.size();
    for (auto it = commands_.begin(); it != commands_.end();) {
      HMODULE owner = nullptr;
      // FROM_ADDRESS looks up the module whose image holds the function pointer.
      // UNCHANGED_REFCOUNT means no module reference is taken that would need releasing.
      GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                         reinterpret_cast<LPCWSTR>(reinterpret_cast<void*>(it->func)), &owner);
      it = owner == module ? commands_.erase(it) : it + 1;
    }
    // Returns how many commands were removed.
    return before - commands_.size();
  }
  std::vector<std::wstring> names() const {
    std::vector<std::wstring> out;
    for (auto& c : commands_) out.push_back(c.group + L" " + c.global);
    return out;
  }

private:
  std::vector<Command> commands_;
};

class DynamicLinker : public AcRxDynamicLinker {
public:
  bool registerAppMDIAware(void* appId) const override { return mark(appId, true); }
  bool registerAppNotMDIAware(void* appId) const override { return mark(appId, false); }

private:
  // Both registration calls end here. They record MDI awareness on the application record, and an
  // unknown appId fails with a log entry.
  static bool mark(void* appId, bool aware) {
    acstub::AppRecord* app = acstub::FindApp(appId);
    if (!app) {
      acstubLogEvent(L"registerAppMDIAware: unknown application");
      return false;
    }
    app->mdiAware = aware;
    acstubLogEvent((aware ? L"registerAppMDIAware " : L"registerAppNotMDIAware ") + app->name);
    return true;
  }
};

// A registered service: nothing but its presence.
class Service : public AcRxObject {};

// Owns the three registry entries as members. The root dictionary stores their addresses under
// fixed keys, so they live exactly as long as the Registry.
struct Registry {
  Dictionary root;
  CommandStack commands;
  DynamicLinker linker;
  Dictionary services;
  Registry() {
    root.atPut(L"ACAD_REGISTERED_COMMANDS", &commands);
    root.atPut(L"DynamicLinker", &linker);
    root.atPut(L"ServiceDictionary", &services);
  }
};

Registry& TheRegistry() {
  static Registry* registry = new Registry;  // never destroyed: modules may outlive statics
  return *registry;
}
}  // namespace

const AcRxResourceInstance& AcRxResourceInstance::empty() {
  static AcRxResourceInstance none;
  return none;
}

AcRxDictionary* acrxSysRegistry() { return &TheRegistry().root; }

// Registering a name twice returns the first object, and no new one is made. An empty or null name
// gives nullptr.
AcRxObject* acrxRegisterService(const ACHAR* name) {
  if (!name || !*name) return nullptr;
  Dictionary& services = TheRegistry().services;
  if (AcRxObject* existing = services.at(name)) return existing;
  AcRxObject* service = new Service;
  services.atPut(name, service);
  acstubLogEvent(L"registerService " + std::wstring(name));
  return service;
}

bool acrxServiceIsRegistered(const ACHAR* name) { return TheRegistry().services.has(name); }

// Strips the same leading '_' and '.' prefixes as acedCommandS before searching.
AcRxFunctionPtr acstubFindCommand(const ACHAR* name) {
  if (!name) return nullptr;
  std::wstring n = name;
  while (!n.empty() && (n[0] == L'_' || n[0] == L'.')) n.erase(0, 1);
  return TheRegistry().commands.find(n);
}

namespace acstub {
// Returns how many commands the module had registered.
size_t RemoveCommandsIn(HMODULE module) { return TheRegistry().commands.removeCommandsIn(module); }
}  // namespace acstub

// Each entry is "group global", in registration order.
std::vector<std::wstring> acstubCommandNames() { return TheRegistry().commands.names(); }
std::vector<std::wstring> acstubServiceNames() { return TheRegistry().services.keys(); }
