// What the server registers at its start: its type library (which carries the
// interfaces across processes through the system's automation marshaller),
// the ProgIDs of its objects under HKLM\Software\Classes, and the running
// objects in the Running Object Table.
#pragma once

#include <windows.h>
#include <objbase.h>

#include <string>

// Registers the type library embedded in the module at exePath (resource
// 1 TYPELIB); the HRESULT of LoadTypeLibEx.
HRESULT RegisterTypeLibrary(const std::wstring& exePath);

// install: HKLM\Software\Classes\<progId>\CLSID names clsid; otherwise the
// ProgID's key is removed, as if the product were not installed. false when
// the key cannot be written.
bool InstallProgId(const wchar_t* progId, const CLSID& clsid, bool install);

// An object in the Running Object Table for the holder's lifetime.
class ActiveObject {
public:
  ActiveObject() = default;
  ~ActiveObject() { Revoke(); }
  ActiveObject(const ActiveObject&) = delete;
  ActiveObject& operator=(const ActiveObject&) = delete;

  HRESULT Register(IUnknown* object, const CLSID& clsid);
  void Revoke();

private:
  DWORD cookie_ = 0;
  bool registered_ = false;
};
