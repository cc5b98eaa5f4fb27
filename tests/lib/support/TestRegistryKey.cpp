/*
 * Gives each test a registry path of its own, built from the given name, the process id and a
 * per-process counter. The tree at that path is deleted under both HKCU and HKLM when the object
 * is built and again when it is destroyed. The static helpers reach the registry directly through
 * the Win32 API and close each handle they open before returning.
 */
#include "TestRegistryKey.h"

#include <stdio.h>

TestRegistryKey::TestRegistryKey(const char* name) {
  static int counter = 0;
  char buffer[256];
  // For example, name "Reg" in process 1234 as the third object gives
  // "Software\KerloTests\Reg_1234_3". snprintf cuts a longer result to 255 characters plus the
  // terminator.
  snprintf(buffer, sizeof buffer, "Software\\KerloTests\\%s_%lu_%d", name,
           static_cast<unsigned long>(GetCurrentProcessId()), ++counter);
  path_ = buffer;
  // This clears anything left at the same path beforehand, so a test starts with no keys or values
  // there.
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, path_.c_str());
}

TestRegistryKey::~TestRegistryKey() {
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  RegDeleteTreeA(HKEY_LOCAL_MACHINE, path_.c_str());
}

bool TestRegistryKey::Exists(HKEY root, const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return false;
  RegCloseKey(key);
  return true;
}

bool TestRegistryKey::WriteRaw(HKEY root, const std::string& path, const char* name, DWORD type,
                               const void* data, DWORD size) {
  HKEY key;
  if (RegCreateKeyExA(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                      nullptr) != ERROR_SUCCESS)
    return false;
  LONG rc = RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS;
}

int TestRegistryKey::CountValues(HKEY root, const std::string& path) {
  HKEY key;
  if (RegOpenKeyExA(root, path.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return -1;
  DWORD values = 0;
  LONG rc = RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                             nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(key);
  // A failed open or a failed query both give -1, so an empty key (0) can be told apart from one
  // that is not there.
  return rc == ERROR_SUCCESS ? static_cast<int>(values) : -1;
}
