// A registry key path of its own for one test ("Software\KerloTests\<name>_<pid>_<n>"),
// so that tests running in parallel never see each other's values. The whole
// tree under that path is removed from HKCU and HKLM when the holder goes.
#pragma once
#include <windows.h>

#include <string>

class TestRegistryKey {
public:
  explicit TestRegistryKey(const char* name);
  ~TestRegistryKey();
  TestRegistryKey(const TestRegistryKey&) = delete;
  TestRegistryKey& operator=(const TestRegistryKey&) = delete;

  const char* path() const { return path_.c_str(); }
  std::string sub(const char* child) const { return path_ + "\\" + child; }

  // Direct access that bypasses the classes under test.
  static bool Exists(HKEY root, const std::string& path);
  static bool WriteRaw(HKEY root, const std::string& path, const char* name, DWORD type,
                       const void* data, DWORD size);
  // Number of values in the key (-1 when it cannot be opened).
  static int CountValues(HKEY root, const std::string& path);

private:
  std::string path_;
};
