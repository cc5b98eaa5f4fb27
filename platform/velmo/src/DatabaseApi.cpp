// Opening and closing databases, the warning mode and quick-read bracketing.
#include "Registry.h"

using namespace velmo;

namespace {

xvdb openDatabase(const std::wstring& dictionaryPath, const std::wstring& path, int32_t mode) {
  if (path.empty() || mode < XV_OPEN_READ || mode > XV_OPEN_CREATE) return XV_ERR_ARGUMENT;
  auto db = std::make_unique<OpenDatabase>();
  db->path = path;
  db->writable = mode != XV_OPEN_READ;
  loadDictionary(dictionaryPath, db->dictionary);  // optional: see the header

  db->file = openSharedForReading(path);
  if (!db->file.valid() && mode == XV_OPEN_CREATE && GetLastError() == ERROR_FILE_NOT_FOUND) {
    Store empty;
    empty.kind = FileKind::Database;
    empty.declarations.attributes = db->dictionary.attributes;
    if (!replaceFile(path, empty.serialize(), &db->file)) return XV_ERR_FILE;
  }
  if (!db->file.valid()) return XV_ERR_FILE;

  auto bytes = std::make_shared<Buffer>();
  if (!readAll(db->file.get(), *bytes)) return XV_ERR_FILE;
  if (!Store::load(bytes, FileKind::Database, db->store, nullptr)) return XV_ERR_FORMAT;

  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  int16_t handle = r.newDatabaseHandle();
  if (handle < 0) return handle;
  r.databases[handle] = std::move(db);
  return handle;
}

int16_t withDatabase(xvdb handle, void (*action)(OpenDatabase&)) {
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  OpenDatabase* db = r.database(handle);
  if (!db) return XV_ERR_HANDLE;
  action(*db);
  return XV_OK;
}

}  // namespace

extern "C" {

xvdb xvopendatabase(const char* dictionaryPath, const char* databasePath, int32_t mode) {
  try {
    return openDatabase(widen(dictionaryPath), widen(databasePath), mode);
  } catch (...) {
    return XV_ERR_MEMORY;
  }
}

xvdb xvopendatabasew(const wchar_t* dictionaryPath, const wchar_t* databasePath, int32_t mode) {
  try {
    return openDatabase(dictionaryPath ? dictionaryPath : L"", databasePath ? databasePath : L"", mode);
  } catch (...) {
    return XV_ERR_MEMORY;
  }
}

int16_t xvclosedatabase(xvdb db) {
  // Destroyed after the lock is released:
  std::unique_ptr<OpenDatabase> closing;
  std::vector<SharedBuffer> idleShares;
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  auto it = r.databases.find(db);
  if (it == r.databases.end()) return XV_ERR_HANDLE;
  closing = std::move(it->second);
  r.databases.erase(it);
  try {
    r.handles.dropIdleShares(idleShares);
  } catch (...) {
    // Without room for the list the idle shares stay until the next close.
  }
  return XV_OK;
}

int32_t xvsetwarningmode(int32_t mode) {
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  int32_t previous = r.warningMode;
  r.warningMode = mode;  // kept for callers; this library never shows a message box
  return previous;
}

// Everything is answered from memory, so a sequential pass needs no preparation;
// the depth is kept so that the bracketing can be checked.
int16_t xvbeginquickread(xvdb db) {
  return withDatabase(db, [](OpenDatabase& d) { ++d.quickReadDepth; });
}

int16_t xvresetfilter(xvdb db) {
  return withDatabase(db, [](OpenDatabase&) {});
}

int16_t xvendquick(xvdb db) {
  return withDatabase(db, [](OpenDatabase& d) {
    if (d.quickReadDepth > 0) --d.quickReadDepth;
  });
}

}  // extern "C"
