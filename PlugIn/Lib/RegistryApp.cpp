/*
 * Joins two Registry objects on one key path: User, opened under HKEY_CURRENT_USER with all
 * rights, and Machine, opened read only under HKEY_LOCAL_MACHINE. Reads ask User first and go to
 * Machine only on a negative result, so the machine's outcome becomes the caller's; writes and
 * deletions touch User alone. The roots and access rights are set only by Open, so SetKeyPath and
 * the other calls work on whatever the last Open or Close left.
 */
#include "RegistryApp.h"

PRegistryApp* PRegistryApp::Get() { return new RegistryApp(); }

// Both start at HKEY_CURRENT_USER with KEY_QUERY_VALUE and no path until Open.
RegistryApp::RegistryApp() : Machine(PRegistry::Get()), User(PRegistry::Get()) {}

RegistryApp::~RegistryApp() {
  Machine->Close();
  User->Close();
}

int RegistryApp::SetKeyPath(const char* path, bool create) {
  // Before any Open, or after Close, Machine's root is HKEY_CURRENT_USER as well, so both objects
  // then read the same key.
  Machine->SetKeyPath(path, false);  // a missing machine key just stays empty
  return User->SetKeyPath(path, create);
}

// Machine's path stays empty when the machine key was missing at Open, even when the user key
// opened.
std::string RegistryApp::GetKeyPath() const { return Machine->GetKeyPath(); }

bool RegistryApp::IsValid() { return User->IsValid() || Machine->IsValid(); }

bool RegistryApp::KeyExists(const char* path) {
  return User->KeyExists(path) || Machine->KeyExists(path);
}

// With a path, User's KeyPath moves to it while Machine stays on the old one, so reads may then
// fall back to a different key.
int RegistryApp::CreateKey(const char* path) { return User->CreateKey(path); }

int RegistryApp::DeleteKey(const char* path) { return User->DeleteKey(path); }

bool RegistryApp::ValueExists(const char* name) {
  return User->ValueExists(name) || Machine->ValueExists(name);
}

int RegistryApp::DeleteValue(const char* name) { return User->DeleteValue(name); }

// Reads: the user's answer when it is not a failure, else the machine's (which
// also delivers the default into the output when it fails).
int RegistryApp::GetValueSize(const char* name) {
  int rc = User->GetValueSize(name);
  return rc >= 0 ? rc : Machine->GetValueSize(name);
}

int RegistryApp::GetValueType(const char* name) {
  int rc = User->GetValueType(name);
  return rc >= 0 ? rc : Machine->GetValueType(name);
}

int RegistryApp::SetDWORDValue(const char* name, DWORD value) {
  return User->SetDWORDValue(name, value);
}

int RegistryApp::GetDWORDValue(const char* name, DWORD& out, DWORD defaultValue) {
  int rc = User->GetDWORDValue(name, out, defaultValue);
  // When User fails, Machine's call then sets out to its own value or the default.
  return rc >= 0 ? rc : Machine->GetDWORDValue(name, out, defaultValue);
}

int RegistryApp::SetStringValue(const char* name, const std::string& value) {
  return User->SetStringValue(name, value);
}

int RegistryApp::SetStringValue(const char* name, const char* value) {
  return User->SetStringValue(name, value);
}

int RegistryApp::GetStringValue(const char* name, std::string& out, const char* defaultValue) {
  int rc = User->GetStringValue(name, out, defaultValue);
  return rc >= 0 ? rc : Machine->GetStringValue(name, out, defaultValue);
}

int RegistryApp::GetStringValue(const char* name, char* buffer, int size,
                                const char* defaultValue) {
  int rc = User->GetStringValue(name, buffer, size, defaultValue);
  return rc >= 0 ? rc : Machine->GetStringValue(name, buffer, size, defaultValue);
}

int RegistryApp::SetBinaryValue(const char* name, const void* data, int size) {
  return User->SetBinaryValue(name, data, size);
}

int RegistryApp::GetBinaryValue(const char* name, void* buffer, int size,
                                const void* defaultValue) {
  int rc = User->GetBinaryValue(name, buffer, size, defaultValue);
  return rc >= 0 ? rc : Machine->GetBinaryValue(name, buffer, size, defaultValue);
}

int RegistryApp::Open(const char* path) {
  Close();
  // The machine result is ignored: a missing machine key just leaves reads with no fallback.
  Machine->Open(HKEY_LOCAL_MACHINE, path, KEY_QUERY_VALUE, false);
  return User->Open(HKEY_CURRENT_USER, path, KEY_ALL_ACCESS, true);
}

int RegistryApp::Close() {
  Machine->Close();
  return User->Close();
}
