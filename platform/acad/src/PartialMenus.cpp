// Partial menus: only their paths are kept; a missing file does not load.
#include "acstubInternal.h"

namespace {
// Keeps the loaded partial menu paths in load order, in a function-local static made on first use.
// acedLoadPartialMenu adds a path only when the file exists and SameName finds no equal entry.
// acedUnloadPartialMenu removes the first matching entry. acstubLoadedMenus returns a copy of the
// list.
std::vector<std::wstring>& Menus() {
  static std::vector<std::wstring> menus;
  return menus;
}
}  // namespace

bool acedLoadPartialMenu(const ACHAR* file) {
  if (!file || !*file) return false;
  DWORD attributes = GetFileAttributesW(file);
  bool exists = attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
  bool loaded = false;
  // The loop visits every entry, but once loaded is true it stays true.
  for (auto& m : Menus()) loaded = loaded || acstub::SameName(m, file);
  bool ok = exists && !loaded;
  if (ok) Menus().push_back(file);
  // Each attempt is logged, with the reason when it fails.
  acstubLogEvent(std::wstring(L"loadPartialMenu ") + file + (ok ? L"" : exists ? L": already loaded" : L": no such file"));
  return ok;
}

bool acedUnloadPartialMenu(const ACHAR* file) {
  if (!file) return false;
  // Only the first match is removed. That is enough, because load never stores duplicates.
  auto& menus = Menus();
  for (auto it = menus.begin(); it != menus.end(); ++it)
    if (acstub::SameName(*it, file)) {
      menus.erase(it);
      acstubLogEvent(std::wstring(L"unloadPartialMenu ") + file);
      return true;
    }
  acstubLogEvent(std::wstring(L"unloadPartialMenu ") + file + L": not loaded");
  return false;
}

// Returns a copy, so callers cannot change the list.
std::vector<std::wstring> acstubLoadedMenus() { return Menus(); }
