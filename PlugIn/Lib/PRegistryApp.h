// The store of the application's settings: one key path under
// HKEY_CURRENT_USER (all rights, created when missing) over the same path
// under HKEY_LOCAL_MACHINE (read only). Reads take the user's value, else the
// machine's, else the default; writes and deletions go to the user key alone.
// Arguments and result codes are those of PRegistry.
#pragma once
#include "PRegistry.h"

class PRegistryApp {
public:
  // A new RegistryApp; the caller deletes it.
  static PRegistryApp* Get();

  virtual ~PRegistryApp() {}
  virtual int SetKeyPath(const char* path, bool create) = 0;
  virtual std::string GetKeyPath() const = 0;
  virtual bool IsValid() = 0;
  virtual bool KeyExists(const char* path = nullptr) = 0;
  virtual int CreateKey(const char* path = nullptr) = 0;
  virtual int DeleteKey(const char* path = nullptr) = 0;
  virtual bool ValueExists(const char* name) = 0;
  virtual int DeleteValue(const char* name) = 0;
  virtual int GetValueSize(const char* name) = 0;
  virtual int GetValueType(const char* name) = 0;
  virtual int SetDWORDValue(const char* name, DWORD value) = 0;
  virtual int GetDWORDValue(const char* name, DWORD& out, DWORD defaultValue) = 0;
  virtual int SetStringValue(const char* name, const std::string& value) = 0;
  virtual int SetStringValue(const char* name, const char* value) = 0;
  virtual int GetStringValue(const char* name, std::string& out, const char* defaultValue) = 0;
  virtual int GetStringValue(const char* name, char* buffer, int size,
                             const char* defaultValue) = 0;
  virtual int SetBinaryValue(const char* name, const void* data, int size) = 0;
  virtual int GetBinaryValue(const char* name, void* buffer, int size,
                             const void* defaultValue) = 0;
  // Opens path under both roots; the result is the user key's.
  virtual int Open(const char* path) = 0;
  virtual int Close() = 0;
};
