// Gives the test process registry roots of its own: HKEY_CURRENT_USER and
// HKEY_LOCAL_MACHINE are remapped (RegOverridePredefKey) to two fresh keys, so
// that the plug-in's fixed settings key is private to one test even when
// other test programs run at the same time. Undone, and the keys removed,
// when the holder goes.
#pragma once
#include <windows.h>

#include <string>

class RegistrySandbox {
public:
  // closedUser: the remapped user root refuses the settings key, so it
  // cannot be opened.
  explicit RegistrySandbox(bool closedUser = false);
  ~RegistrySandbox();
  RegistrySandbox(const RegistrySandbox&) = delete;
  RegistrySandbox& operator=(const RegistrySandbox&) = delete;

  bool ok() const { return ok_; }

  // Values of the settings key under the remapped roots (machine: HKLM).
  bool SetDword(bool machine, const char* name, DWORD value);
  bool SetString(bool machine, const char* name, const std::string& value);
  // Raw bytes of any type (for values without a terminator).
  bool SetRaw(bool machine, const char* name, DWORD type, const void* data, DWORD size);
  // Reads from the user's settings key.
  bool GetDword(const char* name, DWORD& value) const;
  bool GetString(const char* name, std::string& value) const;
  // Number of values in the user's settings key, -1 when it does not exist.
  int CountUserValues() const;

private:
  bool ok_ = false;
  std::string path_;
  HKEY user_ = nullptr;
  HKEY machine_ = nullptr;
};
