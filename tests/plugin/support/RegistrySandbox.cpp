/*
 * Gives each sandbox its own path under the real HKEY_CURRENT_USER, built from the process id and
 * a counter, and creates a parent key there with "user" and "machine" keys below it. It then
 * remaps HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE to those two keys. The setters create the
 * settings key under the held user or machine handle directly. The getters only open it, and only
 * under the user handle. The constructor must create every key before any remap, and the
 * destructor must lift the remaps before it deletes the tree, so that both work on the real user
 * root.
 */
#include "RegistrySandbox.h"

#include "KerloApp.h"

#include <atomic>

namespace {

// Numbers the sandboxes of one process so each gets a distinct path; for example, the second
// sandbox in process 4120 uses plugin_4120_2. The counter is atomic, so sandboxes made on two
// threads still get different numbers.
std::atomic<int> g_counter{0};

// Opens (creating) the settings key under a root; NULL when it cannot.
HKEY SettingsKey(HKEY root, bool create) {
  // The caller owns a returned key and must close it. Creating asks for full access, while opening
  // only asks to read, so a getter never makes a missing key.
  HKEY key = nullptr;
  LONG rc = create ? RegCreateKeyExA(root, KERLO_SETTINGS_KEY, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr)
                   : RegOpenKeyExA(root, KERLO_SETTINGS_KEY, 0, KEY_READ, &key);
  // Any error code becomes NULL, so callers need to test only one value.
  return rc == ERROR_SUCCESS ? key : nullptr;
}

}  // namespace

// ok_ stays false on every early return, so a test has to check ok() before relying on the remap.
RegistrySandbox::RegistrySandbox(bool closedUser) {
  path_ = "Software\\KerloTests\\plugin_" + std::to_string(GetCurrentProcessId()) + "_" +
          std::to_string(++g_counter);
  // Both roots live below path_, so deleting path_ removes them together.
  std::string userPath = path_ + "\\user", machinePath = path_ + "\\machine";
  // A test that was killed left its roots behind, and Wine soon gives its
  // process number to another: start from nothing, not from its settings.
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
  // A volatile user root takes no lasting keys below it, so the settings key
  // (created non-volatile) cannot be made.
  HKEY created = nullptr;
  // This handle is only needed for the key to exist; it is closed at once, and the children are
  // created through their full paths.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, path_.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created,
                      nullptr) != ERROR_SUCCESS)
    return;
  RegCloseKey(created);
  // With closedUser the user root becomes volatile, so the later non-volatile settings key cannot
  // be created below it.
  DWORD options = closedUser ? REG_OPTION_VOLATILE : REG_OPTION_NON_VOLATILE;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, userPath.c_str(), 0, nullptr, options, KEY_ALL_ACCESS, nullptr, &created,
                      nullptr) != ERROR_SUCCESS)
    return;
  // The handle stays open for the sandbox's life, because the remap of HKEY_CURRENT_USER refers to
  // it.
  user_ = created;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, machinePath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                      &machine_, nullptr) != ERROR_SUCCESS)
    return;
  // Both remaps must succeed for ok_ to become true.
  ok_ = RegOverridePredefKey(HKEY_CURRENT_USER, user_) == ERROR_SUCCESS &&
        RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine_) == ERROR_SUCCESS;
}

// The remaps are lifted first. While they are in place, HKEY_CURRENT_USER names user_, and the
// delete below would look for path_ inside it instead of in the real root where it was created.
RegistrySandbox::~RegistrySandbox() {
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  if (user_) RegCloseKey(user_);
  if (machine_) RegCloseKey(machine_);
  RegDeleteTreeA(HKEY_CURRENT_USER, path_.c_str());
}

// machine chooses the held machine root, otherwise the user root. The settings key is created when
// it is missing, which fails under a closed user root and gives false. The key is closed whether
// or not the write succeeded.
bool RegistrySandbox::SetRaw(bool machine, const char* name, DWORD type, const void* data, DWORD size) {
  HKEY key = SettingsKey(machine ? machine_ : user_, true);
  bool done = key && RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
  if (key) RegCloseKey(key);
  return done;
}

bool RegistrySandbox::SetDword(bool machine, const char* name, DWORD value) {
  return SetRaw(machine, name, REG_DWORD, &value, sizeof value);
}

bool RegistrySandbox::SetString(bool machine, const char* name, const std::string& value) {
  // The size counts the terminating NUL, so "abc" stores 4 bytes.
  return SetRaw(machine, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

// This returns true only for a stored value of type REG_DWORD; a missing key or value gives false.
bool RegistrySandbox::GetDword(const char* name, DWORD& value) const {
  HKEY key = SettingsKey(user_, false);
  if (!key) return false;
  DWORD type = 0, size = sizeof value;
  LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
  RegCloseKey(key);
  return rc == ERROR_SUCCESS && type == REG_DWORD;
}

bool RegistrySandbox::GetString(const char* name, std::string& value) const {
  HKEY key = SettingsKey(user_, false);
  if (!key) return false;
  char buffer[1024] = "";
  // One byte less than the buffer is offered, so the zeroed last byte keeps the text terminated
  // even when the stored string has no NUL. A value longer than 1023 bytes makes the query fail,
  // and the function returns false.
  DWORD type = 0, size = sizeof buffer - 1;
  LONG rc = RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
  RegCloseKey(key);
  if (rc != ERROR_SUCCESS || type != REG_SZ) return false;
  value = buffer;
  return true;
}

int RegistrySandbox::CountUserValues() const {
  HKEY key = SettingsKey(user_, false);
  // -1 for a missing key lets a test tell it apart from a key that exists but holds no values.
  if (!key) return -1;
  DWORD count = 0;
  RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr, nullptr, nullptr,
                   nullptr);
  RegCloseKey(key);
  return static_cast<int>(count);
}
