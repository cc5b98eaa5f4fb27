/*
 * Writes what the server registers: the type library through LoadTypeLibEx with REGKIND_REGISTER,
 * a ProgID's CLSID key under HKLM\Software\Classes or its removal, and Running Object Table
 * entries that ActiveObject revokes on demand or when it is destroyed.
 */
#include "Registration.h"

#include <oleauto.h>

namespace {

const wchar_t kClasses[] = L"Software\\Classes\\";

}  // namespace

HRESULT RegisterTypeLibrary(const std::wstring& exePath) {
  ITypeLib* library = nullptr;
  HRESULT hr = LoadTypeLibEx(exePath.c_str(), REGKIND_REGISTER, &library);
  // The library is only loaded to register it and is released at once.
  if (library) library->Release();
  return hr;
}

bool InstallProgId(const wchar_t* progId, const CLSID& clsid, bool install) {
  std::wstring key = std::wstring(kClasses) + progId;
  if (!install) {
    LSTATUS status = RegDeleteTreeW(HKEY_LOCAL_MACHINE, key.c_str());
    // Removing an absent key counts as success.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
  }
  wchar_t text[64];
  if (!StringFromGUID2(clsid, text, 64)) return false;
  HKEY handle = nullptr;
  if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, (key + L"\\CLSID").c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &handle,
                      nullptr) != ERROR_SUCCESS)
    return false;
  // The size is in bytes and includes the terminator: (length + 1) * 2.
  LSTATUS status = RegSetValueExW(handle, nullptr, 0, REG_SZ, (const BYTE*)text, (DWORD)((wcslen(text) + 1) * 2));
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

HRESULT ActiveObject::Register(IUnknown* object, const CLSID& clsid) {
  // Revoking first means a second Register replaces the earlier entry instead of losing its
  // cookie.
  Revoke();
  HRESULT hr = RegisterActiveObject(object, clsid, ACTIVEOBJECT_STRONG, &cookie_);
  registered_ = SUCCEEDED(hr);
  return hr;
}

void ActiveObject::Revoke() {
  // Safe to call repeatedly: the cookie is revoked only while an entry is registered.
  if (registered_) RevokeActiveObject(cookie_, nullptr);
  registered_ = false;
}
