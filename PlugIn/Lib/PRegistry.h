// The plug-in's interface to one key of the Windows registry. An object keeps
// a root key, a key path and an access mask; every value operation opens the
// key afresh and closes it again, and every write is flushed at once.
// Results: 0 (or a size or type) for success, a REGISTRY_ERR_ code otherwise.
#pragma once
#include <windows.h>

#include <string>

enum {
  REGISTRY_ERR_PARAM = -4002,     // bad argument
  REGISTRY_ERR_FAILED = -4003,    // the registry call failed
  REGISTRY_ERR_OPEN = -4004,      // the key cannot be opened
  REGISTRY_ERR_NO_KEY = -4005,    // the key does not exist
  REGISTRY_ERR_NO_VALUE = -4006,  // the value is missing or cannot be read
};

class PRegistry {
public:
  // A new Registry; the caller deletes it.
  static PRegistry* Get();

  virtual ~PRegistry() {}
  // HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE or HKEY_USERS.
  virtual int SetRootKey(HKEY root) = 0;
  virtual HKEY GetRootKey() const = 0;
  virtual int SetAccess(REGSAM access) = 0;
  virtual REGSAM GetAccess() const = 0;
  // Makes path the key path once the key could be opened (or created).
  virtual int SetKeyPath(const char* path, bool create) = 0;
  virtual std::string GetKeyPath() const = 0;
  // A key path is set and the key exists.
  virtual bool IsValid() = 0;
  // For these three, no path means the current key path.
  virtual bool KeyExists(const char* path = nullptr) = 0;
  virtual int CreateKey(const char* path = nullptr) = 0;
  virtual int DeleteKey(const char* path = nullptr) = 0;
  virtual bool ValueExists(const char* name) = 0;
  virtual int DeleteValue(const char* name) = 0;
  // The stored size in bytes, or an error code.
  virtual int GetValueSize(const char* name) = 0;
  // The stored type (REG_SZ, REG_DWORD, ...), or an error code.
  virtual int GetValueType(const char* name) = 0;
  virtual int SetDWORDValue(const char* name, DWORD value) = 0;
  // On a failure (but -4004) out receives defaultValue.
  virtual int GetDWORDValue(const char* name, DWORD& out, DWORD defaultValue) = 0;
  virtual int SetStringValue(const char* name, const std::string& value) = 0;
  virtual int SetStringValue(const char* name, const char* value) = 0;
  // On a failure out receives defaultValue when one is given.
  virtual int GetStringValue(const char* name, std::string& out, const char* defaultValue) = 0;
  // buffer of size bytes, always terminated; a value that does not fit with
  // its terminator fails with REGISTRY_ERR_NO_VALUE and the default.
  virtual int GetStringValue(const char* name, char* buffer, int size,
                             const char* defaultValue) = 0;
  virtual int SetBinaryValue(const char* name, const void* data, int size) = 0;
  // Reads only a value of exactly size bytes; otherwise the default (size
  // bytes, when given) and REGISTRY_ERR_NO_VALUE.
  virtual int GetBinaryValue(const char* name, void* buffer, int size,
                             const void* defaultValue) = 0;
  // Close, then root, access and SetKeyPath (path, create).
  virtual int Open(HKEY root, const char* path, REGSAM access, bool create) = 0;
  // Back to HKEY_CURRENT_USER, no key path and KEY_QUERY_VALUE.
  virtual int Close() = 0;
};
