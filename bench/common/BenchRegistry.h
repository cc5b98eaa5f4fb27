// Settings that a benchmark's KerloApp reads and writes go to a key of the
// benchmark's own, removed when the holder goes.
#pragma once
#include <windows.h>

#include <string>

class PrivateRegistry {
 public:
  PrivateRegistry() {
    path_ = "Software\\KerloBench\\" + std::to_string(GetCurrentProcessId());
    RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, key_);
  }
  ~PrivateRegistry() {
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(key_);
    RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  }
  PrivateRegistry(const PrivateRegistry&) = delete;
  PrivateRegistry& operator=(const PrivateRegistry&) = delete;

 private:
  std::string path_;
  HKEY key_ = nullptr;
};
