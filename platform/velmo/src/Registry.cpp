/*
 * Holds the one process-wide registry, finds open databases by handle, hands out new database and
 * dictionary handles, and loads dictionary files into their declarations.
 */
#include "Registry.h"

namespace velmo {

Registry& registry() {
  static Registry instance;
  return instance;
}

OpenDatabase* Registry::database(xvdb db) {
  auto it = databases.find(db);
  return it == databases.end() ? nullptr : it->second.get();
}

int16_t Registry::newDatabaseHandle() {
  // Handles are not reused at once, so a stale handle does not reach another database.
  for (int tries = 0; tries < 32767; ++tries) {
    // The handle wraps from 32767 to 1, so 0 is never handed out. The 32767 tries visit each value
    // once, so the loop fails only when every handle is taken.
    lastDatabase = int16_t(lastDatabase >= 32767 ? 1 : lastDatabase + 1);
    if (!databases.count(lastDatabase)) return lastDatabase;
  }
  return XV_ERR_TOOMANY;
}

uint16_t Registry::newDictionaryHandle() {
  for (int tries = 0; tries < 32767; ++tries) {
    // Wraps the same way, from 0x7FFF to 1.
    lastDictionary = uint16_t(lastDictionary >= 0x7FFF ? 1 : lastDictionary + 1);
    if (!dictionaries.count(lastDictionary)) return lastDictionary;
  }
  return WLX_FAILED;
}

bool loadDictionary(const std::wstring& path, Declarations& out) {
  if (path.empty()) return false;
  FileHandle file = openSharedForReading(path);
  if (!file.valid()) return false;
  auto bytes = std::make_shared<Buffer>();
  if (!readAll(file.get(), *bytes)) return false;
  Store store;
  if (!Store::load(bytes, FileKind::Dictionary, store, nullptr)) return false;
  // Only the declarations are kept; the store and its buffer are freed on return.
  out = std::move(store.declarations);
  return true;
}

}  // namespace velmo
