// The library's open databases, dictionaries and record handles. Every entry point
// takes the one lock for its whole call: callers run on one thread, and the lock
// only keeps stray concurrent calls from corrupting the tables (SpinLock.h).
#pragma once
#include <stdint.h>

#include <map>
#include <memory>
#include <mutex>  // std::lock_guard
#include <string>

#include "RecordHandles.h"
#include "SpinLock.h"
#include "Store.h"
#include "Velmo640.h"
#include "WinFile.h"

namespace velmo {

struct OpenDatabase {
  Store store;
  std::wstring path;
  bool writable = false;
  FileHandle file;                 // held open (shared for reading) while the database is open
  Declarations dictionary;         // declarations of the dictionary given at open, if any
  int quickReadDepth = 0;
};

struct Registry {
  SpinLock mutex;
  std::map<int16_t, std::unique_ptr<OpenDatabase>> databases;
  std::map<uint16_t, Declarations> dictionaries;
  int16_t lastDatabase = 0;
  uint16_t lastDictionary = 0;
  int32_t warningMode = 1;
  RecordHandlePool handles;

  OpenDatabase* database(xvdb db);
  // A free handle (1 to 32767), or a negative value when all are taken.
  int16_t newDatabaseHandle();
  uint16_t newDictionaryHandle();
};

Registry& registry();

inline bool isRecord(xvrec rec) { return rec != nullptr && rec->magic == kRecordMagic; }

// Loads a dictionary file; false for anything that is not a readable dictionary.
bool loadDictionary(const std::wstring& path, Declarations& out);

}  // namespace velmo
