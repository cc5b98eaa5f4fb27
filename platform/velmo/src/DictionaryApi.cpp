// The data dictionary: class ids to class symbols.
#include <string.h>

#include "Registry.h"

using namespace velmo;

extern "C" {

// Failures return WLX_FAILED combined with a code: 2 for an empty path, 3 for an unreadable
// dictionary, 8 when no handle is free, and 7 for an exception. The file is loaded before the lock
// is taken.
wlxdb wlx_opendatabase(const char* dictionaryPath, int32_t readOnly, int32_t reserved) {
  try {
    std::wstring path = widen(dictionaryPath);
    if (path.empty()) return wlxdb(WLX_FAILED | 2);
    Declarations decls;
    if (!loadDictionary(path, decls)) return wlxdb(WLX_FAILED | 3);
    Registry& r = registry();
    std::lock_guard<SpinLock> lock(r.mutex);
    uint16_t handle = r.newDictionaryHandle();
    // newDictionaryHandle returns WLX_FAILED itself when every handle is taken.
    if (handle & WLX_FAILED) return wlxdb(WLX_FAILED | 8);
    r.dictionaries[handle] = std::move(decls);
    return handle;
  } catch (...) {
    return wlxdb(WLX_FAILED | 7);
  }
}

int16_t wlx_classIDtosymbol(wlxdb dictionary, const char* classId, char* symbol) {
  if (!symbol) return XV_ERR_ARGUMENT;
  // The symbol is cleared first, so it is empty after every failure that follows.
  symbol[0] = '\0';
  if (!classId) return XV_ERR_ARGUMENT;
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  auto it = r.dictionaries.find(dictionary);
  if (it == r.dictionaries.end()) return XV_ERR_HANDLE;
  char id[kClassLen];
  normaliseClass(classId, id);
  // The key is all kClassLen bytes that normaliseClass wrote, not a terminated string.
  auto found = it->second.classes.find(std::string(id, kClassLen));
  if (found == it->second.classes.end()) return XV_ERR_NOTFOUND;
  // Longer symbols are cut to WLX_SYMBOL_LEN characters, so symbol must hold WLX_SYMBOL_LEN + 1
  // bytes.
  size_t n = found->second.size() < WLX_SYMBOL_LEN ? found->second.size() : WLX_SYMBOL_LEN;
  memcpy(symbol, found->second.data(), n);
  symbol[n] = '\0';
  return XV_OK;
}

int16_t wlx_releasedatabase(wlxdb dictionary) {
  Registry& r = registry();
  std::lock_guard<SpinLock> lock(r.mutex);
  return r.dictionaries.erase(dictionary) ? int16_t(XV_OK) : int16_t(XV_ERR_HANDLE);
}

}  // extern "C"
