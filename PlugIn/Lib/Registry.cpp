/*
 * Implements PRegistry by opening the key anew inside each operation through a scoped
 * RegistryKeyHandle, so no handle outlives a call. Value operations first check KeyExists and
 * often ValueExists, each of which opens the key itself, and then open it once more for the real
 * call; a key removed between those steps makes the later open fail with REGISTRY_ERR_OPEN.
 * Readers copy the caller's default into the output on most failures, and writers go through
 * SetValue, which flushes the key after each write. Root key, access mask and key path are the
 * only state, and Reset restores them.
 */
#include "Registry.h"

#include "Dbg.h"
#include "RegistryKeyHandle.h"

#include <stdint.h>
#include <string.h>

namespace {
const char* TextOrNull(const char* text) { return text ? text : "NULL"; }

bool IsEmpty(const char* text) { return !text || !*text; }

// Copies a default text into a buffer of size bytes, cut to fit and terminated.
void CopyDefaultText(char* buffer, int size, const char* defaultValue) {
  if (!defaultValue) return;
  // Callers reject size <= 0 before this, so size - 1 is at least 0; with size 4 and default
  // "hello", n is 3 and the buffer holds "hel" and its terminator.
  size_t n = strnlen(defaultValue, static_cast<size_t>(size) - 1);
  memcpy(buffer, defaultValue, n);
  buffer[n] = 0;
}

void CopyDefaultData(void* buffer, int size, const void* defaultValue) {
  // Copies exactly size bytes, so a default must hold at least as many bytes as the buffer.
  if (defaultValue) memcpy(buffer, defaultValue, static_cast<size_t>(size));
}
}  // namespace

PRegistry* PRegistry::Get() { return new Registry(); }

Registry::Registry() { Reset(); }

Registry::~Registry() { Reset(); }

void Registry::Reset() {
  RootKey = HKEY_CURRENT_USER;
  KeyPath.clear();
  Access = KEY_QUERY_VALUE;
}

// Only the four predefined roots are accepted; any other value is refused and RootKey keeps its
// previous root.
int Registry::SetRootKey(HKEY root) {
  if (root != HKEY_CLASSES_ROOT && root != HKEY_CURRENT_USER && root != HKEY_LOCAL_MACHINE &&
      root != HKEY_USERS) {
    DBG_ERROR(DbgFormat("Registry::SetRootKey _RootKey = %d",
                        static_cast<int>(reinterpret_cast<intptr_t>(root))));
    return REGISTRY_ERR_PARAM;
  }
  RootKey = root;
  return 0;
}

int Registry::SetAccess(REGSAM access) {
  Access = access;
  return 0;
}

bool Registry::OpenKey(const char* path, HKEY* key) const {
  return RegOpenKeyExA(RootKey, path, 0, Access, key) == ERROR_SUCCESS;
}

// KeyPath changes only after the key was opened or created, so a failed call keeps the previous
// path; the key is reached with the current RootKey and Access, so those are set first.
int Registry::SetKeyPath(const char* path, bool create) {
  if (IsEmpty(path)) {
    DBG_ERROR("Registry::SetKeyPath _KeyPath == NULL");
    return REGISTRY_ERR_PARAM;
  }
  RegistryKeyHandle key;
  if (create) {
    if (RegCreateKeyExA(RootKey, path, 0, nullptr, REG_OPTION_NON_VOLATILE, Access, nullptr,
                        key.receive(), nullptr) != ERROR_SUCCESS) {
      DBG_ERROR(DbgFormat("Registry::SetKeyPath can't create key \"%s\"", path));
      return REGISTRY_ERR_FAILED;
    }
  } else if (!OpenKey(path, key.receive())) {
    return REGISTRY_ERR_OPEN;  // a missing key is normal at first use: no report
  }
  KeyPath = path;
  // Flushes the opened key too, which makes a key just created reach the disk.
  RegFlushKey(key.get());
  return 0;
}

bool Registry::IsValid() { return !KeyPath.empty() && KeyExists(); }

bool Registry::KeyExists(const char* path) {
  const char* p = path ? path : KeyPath.c_str();
  // An empty path would make RegOpenKeyExA open the root key itself and report success, so it
  // counts as missing.
  if (!*p) return false;
  RegistryKeyHandle key;
  return OpenKey(p, key.receive());
}

int Registry::CreateKey(const char* path) {
  // Only an explicit path becomes the new KeyPath; without one the current key is created again or
  // just opened.
  std::string p = path ? path : KeyPath;
  if (p.empty()) {
    DBG_ERROR("Registry::CreateKey path == NULL");
    return REGISTRY_ERR_PARAM;
  }
  RegistryKeyHandle key;
  if (RegCreateKeyExA(RootKey, p.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, Access, nullptr,
                      key.receive(), nullptr) != ERROR_SUCCESS) {
    DBG_ERROR(DbgFormat("Registry::CreateKey can't create key \"%s\"", p.c_str()));
    return REGISTRY_ERR_FAILED;
  }
  RegFlushKey(key.get());
  if (path) KeyPath = p;
  return 0;
}

int Registry::DeleteKey(const char* path) {
  std::string p = path ? path : KeyPath;
  if (p.empty()) {
    DBG_ERROR("Registry::DeleteKey path == NULL");
    return REGISTRY_ERR_PARAM;
  }
  // Checking first turns a missing key into REGISTRY_ERR_NO_KEY; RegDeleteKeyA also refuses a key
  // that still has subkeys, which comes back as REGISTRY_ERR_FAILED.
  if (!KeyExists(p.c_str())) return REGISTRY_ERR_NO_KEY;
  if (RegDeleteKeyA(RootKey, p.c_str()) != ERROR_SUCCESS) {
    DBG_ERROR(DbgFormat("Registry::DeleteKey can't delete key \"%s\"", p.c_str()));
    return REGISTRY_ERR_FAILED;
  }
  // The path is dropped only when the current key itself was deleted.
  if (!path) KeyPath.clear();
  return 0;
}

bool Registry::ValueExists(const char* name) {
  if (!KeyExists()) return false;
  RegistryKeyHandle key;
  // Opens the key a second time, after KeyExists, and queries with null buffers: only the value's
  // presence matters.
  if (!OpenKey(KeyPath.c_str(), key.receive())) return false;
  return RegQueryValueExA(key.get(), name, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

int Registry::OpenExistingKey(HKEY* key) {
  if (!KeyExists()) return REGISTRY_ERR_NO_KEY;
  if (!OpenKey(KeyPath.c_str(), key)) return REGISTRY_ERR_OPEN;
  return 0;
}

int Registry::QueryValue(const char* name, DWORD* type, DWORD* size) {
  if (!KeyExists()) return REGISTRY_ERR_NO_KEY;
  if (!ValueExists(name)) return REGISTRY_ERR_NO_VALUE;
  RegistryKeyHandle key;
  if (!OpenKey(KeyPath.c_str(), key.receive())) return REGISTRY_ERR_OPEN;
  // Null data asks only for the type and size the caller wants.
  if (RegQueryValueExA(key.get(), name, nullptr, type, nullptr, size) != ERROR_SUCCESS)
    return REGISTRY_ERR_FAILED;
  return 0;
}

int Registry::DeleteValue(const char* name) {
  if (!KeyExists()) return REGISTRY_ERR_NO_KEY;
  if (!ValueExists(name)) return REGISTRY_ERR_NO_VALUE;
  RegistryKeyHandle key;
  if (!OpenKey(KeyPath.c_str(), key.receive())) return REGISTRY_ERR_OPEN;
  if (RegDeleteValueA(key.get(), name) != ERROR_SUCCESS) return REGISTRY_ERR_FAILED;
  RegFlushKey(key.get());
  return 0;
}

int Registry::GetValueSize(const char* name) {
  DWORD size = 0;
  int rc = QueryValue(name, nullptr, &size);
  // Sizes and types are not negative, so any negative result is an error code, never a size.
  return rc < 0 ? rc : static_cast<int>(size);
}

int Registry::GetValueType(const char* name) {
  DWORD type = 0;
  int rc = QueryValue(name, &type, nullptr);
  return rc < 0 ? rc : static_cast<int>(type);
}

int Registry::SetValue(const char* name, DWORD type, const void* data, DWORD size) {
  RegistryKeyHandle key;
  int rc = OpenExistingKey(key.receive());
  if (rc < 0) return rc;
  // The status is kept before the flush so the result reports the write alone; the flush runs even
  // when the write failed.
  LONG status = RegSetValueExA(key.get(), name, 0, type, static_cast<const BYTE*>(data), size);
  RegFlushKey(key.get());
  return status == ERROR_SUCCESS ? 0 : REGISTRY_ERR_FAILED;
}

int Registry::SetDWORDValue(const char* name, DWORD value) {
  return SetValue(name, REG_DWORD, &value, sizeof value);
}

int Registry::GetDWORDValue(const char* name, DWORD& out, DWORD defaultValue) {
  if (!KeyExists()) {
    out = defaultValue;
    return REGISTRY_ERR_NO_KEY;
  }
  if (!ValueExists(name)) {
    out = defaultValue;
    return REGISTRY_ERR_NO_VALUE;
  }
  RegistryKeyHandle key;
  // Unlike the checks above, a failed open here leaves out untouched.
  if (!OpenKey(KeyPath.c_str(), key.receive())) return REGISTRY_ERR_OPEN;
  // The stored type is not checked: any value of up to 4 bytes is taken.
  DWORD size = sizeof out;
  // A stored value longer than four bytes, such as an eight-byte REG_QWORD, does not fit in size,
  // so the query fails and out gets the default.
  if (RegQueryValueExA(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(&out), &size) !=
      ERROR_SUCCESS) {
    out = defaultValue;
    return REGISTRY_ERR_NO_VALUE;
  }
  return 0;
}

int Registry::SetStringValue(const char* name, const std::string& value) {
  if (!KeyExists()) return REGISTRY_ERR_NO_KEY;
  return SetStringValue(name, value.c_str());
}

int Registry::SetStringValue(const char* name, const char* value) {
  // A null text is stored as an empty string; the size counts the terminator, so "abc" is written
  // as 4 bytes of REG_SZ.
  if (!value) value = "";
  return SetValue(name, REG_SZ, value, static_cast<DWORD>(strlen(value) + 1));
}

int Registry::GetStringValue(const char* name, char* buffer, int size, const char* defaultValue) {
  // size must be positive because buffer[size - 1] and the default copy both rely on at least one
  // byte.
  if (IsEmpty(name) || !buffer || size <= 0) {
    // The buffer may hold anything: show no more of it than its size.
    DBG_ERROR(DbgFormat(
        "Registry::GetStringValue ValueName=\"%s\", Value=\"%.*s\", ValueSize=%d, "
        "DefaultValue=\"%s\"",
        TextOrNull(name), buffer ? (size > 0 ? size : 0) : 4, buffer ? buffer : "NULL", size,
        TextOrNull(defaultValue)));
    return REGISTRY_ERR_PARAM;
  }
  if (!KeyExists()) {
    CopyDefaultText(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_KEY;
  }
  if (!ValueExists(name)) {
    CopyDefaultText(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_VALUE;
  }
  RegistryKeyHandle key;
  if (!OpenKey(KeyPath.c_str(), key.receive())) return REGISTRY_ERR_OPEN;
  // count goes in as the buffer's size and comes back as the number of bytes stored.
  DWORD count = static_cast<DWORD>(size);
  LONG status =
      RegQueryValueExA(key.get(), name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &count);
  // A value that fills the whole buffer without its own terminator has no room
  // for one: it is too long, like a value that did not fit at all.
  bool tooLong = status == ERROR_SUCCESS && count >= static_cast<DWORD>(size) &&
                 buffer[size - 1] != 0;
  if (status != ERROR_SUCCESS || tooLong) {
    // The buffer may hold part of the value by now; clearing it first leaves an empty string when
    // no default is given.
    buffer[0] = 0;
    CopyDefaultText(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_VALUE;
  }
  // A value stored without its terminator is ended here: with size 8 and a stored "abc" of 3
  // bytes, buffer[3] becomes 0; a stored "abcdefgh" of 8 bytes was refused above, while "abcdefg"
  // with its terminator fills all 8 and passes.
  if (count < static_cast<DWORD>(size)) buffer[count] = 0;
  return 0;
}

int Registry::GetStringValue(const char* name, std::string& out, const char* defaultValue) {
  if (!KeyExists()) {
    if (defaultValue) out = defaultValue;
    return REGISTRY_ERR_NO_KEY;
  }
  // A missing value skips the size query; both it and a failed size query end as
  // REGISTRY_ERR_NO_VALUE.
  int size = ValueExists(name) ? GetValueSize(name) : REGISTRY_ERR_NO_VALUE;
  if (size < 0) {
    if (defaultValue) out = defaultValue;
    return REGISTRY_ERR_NO_VALUE;
  }
  // An empty value is a success with an empty text: the default is not used.
  if (size == 0) {
    out.clear();
    return 0;
  }
  // One byte beyond the stored size leaves room for a terminator the value may lack: a 5-byte
  // "abcde" reads into 6 bytes and is ended at index 5; a value that grew between the size query
  // and the read is refused as too long and the default applies.
  std::string buffer(static_cast<size_t>(size) + 1, '\0');
  int rc = GetStringValue(name, &buffer[0], size + 1, nullptr);
  // Taking c_str() stops at the first zero, so the stored terminator and the spare byte are not
  // part of out.
  if (rc == 0)
    out = buffer.c_str();
  else if (defaultValue)
    out = defaultValue;
  return rc;
}

int Registry::SetBinaryValue(const char* name, const void* data, int size) {
  if (!name || !data || size <= 0) {
    DBG_ERROR(DbgFormat("Registry::SetBinaryValue ValueName=\"%s\", Value=\"%p\", ValueSize=%d",
                        TextOrNull(name), data, size));
    return REGISTRY_ERR_PARAM;
  }
  return SetValue(name, REG_BINARY, data, static_cast<DWORD>(size));
}

int Registry::GetBinaryValue(const char* name, void* buffer, int size, const void* defaultValue) {
  if (IsEmpty(name) || !buffer || size <= 0) {
    DBG_ERROR(DbgFormat(
        "Registry::GetBinaryValue ValueName=\"%s\", Value=\"%p\", ValueSize=%d, "
        "DefaultValue=\"%p\"",
        TextOrNull(name), buffer, size, defaultValue));
    return REGISTRY_ERR_PARAM;
  }
  if (!KeyExists()) {
    CopyDefaultData(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_KEY;
  }
  // Only an exact size match is read: a 12-byte value asked for as 16 bytes gives the default and
  // REGISTRY_ERR_NO_VALUE.
  if (!ValueExists(name) || GetValueSize(name) != size) {
    CopyDefaultData(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_VALUE;
  }
  RegistryKeyHandle key;
  if (!OpenKey(KeyPath.c_str(), key.receive())) return REGISTRY_ERR_OPEN;
  DWORD count = static_cast<DWORD>(size);
  if (RegQueryValueExA(key.get(), name, nullptr, nullptr, static_cast<BYTE*>(buffer), &count) !=
      ERROR_SUCCESS) {
    CopyDefaultData(buffer, size, defaultValue);
    return REGISTRY_ERR_NO_VALUE;
  }
  return 0;
}

int Registry::Open(HKEY root, const char* path, REGSAM access, bool create) {
  // Closing first means a failed SetKeyPath leaves no path rather than the previous one; only
  // SetKeyPath's result is returned.
  Close();
  SetRootKey(root);  // an invalid root leaves HKEY_CURRENT_USER
  SetAccess(access);
  return SetKeyPath(path, create);
}

int Registry::Close() {
  Reset();
  return 0;
}
