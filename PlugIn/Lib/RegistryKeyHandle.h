// Closes an open registry key when it goes out of scope.
#pragma once
#include <windows.h>

class RegistryKeyHandle {
public:
  RegistryKeyHandle() = default;
  ~RegistryKeyHandle() {
    if (key_) RegCloseKey(key_);
  }
  RegistryKeyHandle(const RegistryKeyHandle&) = delete;
  RegistryKeyHandle& operator=(const RegistryKeyHandle&) = delete;

  HKEY get() const { return key_; }
  // For the API calls that open a key into it.
  HKEY* receive() { return &key_; }

private:
  HKEY key_ = nullptr;
};
