// The plug-in's partial menu: the vendor's copy under ProgramData wins over the
// one beside the loader. Unloading first replaces a menu of that name.
#include "PartialMenu.h"

#include <acad/AcRx.h>

#include <stdlib.h>
#include <string>

namespace {
std::wstring Widen(const char* text) {
  if (!text || !*text) return std::wstring();
  size_t length = mbstowcs(nullptr, text, 0);
  if (length == (size_t)-1) return std::wstring();
  std::wstring wide(length, L'\0');
  mbstowcs(&wide[0], text, length);
  return wide;
}

bool ReloadMenu(const std::wstring& path) {
  if (path.size() >= MAX_PATH) return false;
  acedUnloadPartialMenu(path.c_str());
  return acedLoadPartialMenu(path.c_str());
}
}  // namespace

void LoadPartialMenu(const char* loaderFolder) {
  // Without a ProgramData folder (unset, or not convertible) the vendor's path
  // would start at the root of the current drive: skip it.
  std::wstring programData = Widen(getenv("PROGRAMDATA"));
  if (!programData.empty() &&
      ReloadMenu(programData + L"\\Kerlo\\Kerlo Tarnvik plugin for AutoCAD\\Kerlo.cuix"))
    return;
  if (loaderFolder && *loaderFolder) ReloadMenu(Widen(loaderFolder) + L"\\Kerlo.cuix");
}
