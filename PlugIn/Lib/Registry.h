// PRegistry over the ANSI registry functions of the Windows API. Holds no open
// handle between calls.
#pragma once
#include "PRegistry.h"

class Registry : public PRegistry {
public:
  Registry();
  ~Registry() override;

  int SetRootKey(HKEY root) override;
  HKEY GetRootKey() const override { return RootKey; }
  int SetAccess(REGSAM access) override;
  REGSAM GetAccess() const override { return Access; }
  int SetKeyPath(const char* path, bool create) override;
  std::string GetKeyPath() const override { return KeyPath; }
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
  int Open(HKEY root, const char* path, REGSAM access, bool create) override;
  int Close() override;

private:
  void Reset();
  // The key path opened with the access mask; false when it cannot be.
  bool OpenKey(const char* path, HKEY* key) const;
  // Checks shared by the value operations: 0 when the key is there and could
  // be opened into key, else -4005 or -4004.
  int OpenExistingKey(HKEY* key);
  int QueryValue(const char* name, DWORD* type, DWORD* size);
  int SetValue(const char* name, DWORD type, const void* data, DWORD size);

  HKEY RootKey;
  std::string KeyPath;
  REGSAM Access;
};
