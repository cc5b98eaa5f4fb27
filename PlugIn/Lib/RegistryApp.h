// PRegistryApp over two Registry objects on the same key path.
#pragma once
#include "PRegistryApp.h"

#include <memory>

// Neither copyable nor movable: the unique_ptr members forbid copies, and the declared destructor
// suppresses the implicit move.
class RegistryApp : public PRegistryApp {
public:
  RegistryApp();
  ~RegistryApp() override;

  // Uses the roots and access rights the last Open set; Machine is never created, only User when
  // create is true.
  int SetKeyPath(const char* path, bool create) override;
  std::string GetKeyPath() const override;
  bool IsValid() override;
  bool KeyExists(const char* path = nullptr) override;
  int CreateKey(const char* path = nullptr) override;
  int DeleteKey(const char* path = nullptr) override;
  bool ValueExists(const char* name) override;
  int DeleteValue(const char* name) override;
  int GetValueSize(const char* name) override;
  int GetValueType(const char* name) override;
  int SetDWORDValue(const char* name, DWORD value) override;
  int GetDWORDValue(const char* name, DWORD& out, DWORD defaultValue) override;
  int SetStringValue(const char* name, const std::string& value) override;
  int SetStringValue(const char* name, const char* value) override;
  int GetStringValue(const char* name, std::string& out, const char* defaultValue) override;
  int GetStringValue(const char* name, char* buffer, int size,
                     const char* defaultValue) override;
  int SetBinaryValue(const char* name, const void* data, int size) override;
  int GetBinaryValue(const char* name, void* buffer, int size, const void* defaultValue) override;
  // Takes only a path: the roots and access rights are fixed, HKEY_LOCAL_MACHINE read only and
  // HKEY_CURRENT_USER with all rights.
  int Open(const char* path) override;
  // Resets both objects to HKEY_CURRENT_USER and no path.
  int Close() override;

private:
  std::unique_ptr<PRegistry> Machine;  // read only, never created
  std::unique_ptr<PRegistry> User;     // all rights, created when missing
};
