// The sample database and the fixture databases as the build installs them
// beside the programs (bin/Kerlo_17a.zvd, bin/Tarnzvd.wlx, bin/fixtures/), and
// small readers of their raw attributes for the checks.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

#include "Velmo640.h"
#include "VelmoHandles.h"

namespace datatest {

// Full path of a file in the programs' folder, e.g. BinPath("Kerlo_17a.zvd").
std::string BinPath(const std::string& name);

// A database opened read-only with the installed dictionary, closed at the end.
class Database {
 public:
  explicit Database(const std::string& file);
  xvdb db() const { return db_.Get(); }
  bool ok() const { return static_cast<bool>(db_); }

 private:
  DatabaseHandle db_;
};

// A record handle released at the end of its scope.
class Record {
 public:
  Record(xvdb db, const char* classId, const char* objectId);
  explicit Record(xvrec rec) : rec_(rec) {}
  xvrec get() const { return rec_.Get(); }
  explicit operator bool() const { return static_cast<bool>(rec_); }

 private:
  RecordHandle rec_;
};

// One record's key as text.
struct Key {
  std::string classId;
  std::string objectId;  // trailing blanks removed
  std::string raw;       // 3 + 30 bytes as stored, for ordering
};

// Every record key in walk order (xvfirstrec / xvnextrec).
std::vector<Key> WalkKeys(xvdb db);

// An attribute copied whole: its element count and bytes; present false when absent.
struct Attribute {
  bool present = false;
  int16_t count = 0;
  int elementSize = 0;   // found by copying into ever larger buffers
  std::vector<uint8_t> bytes;
};
Attribute Copy(xvdb db, xvrec rec, uint16_t number);
// Smallest buffer that receives one whole element; 0 when absent.
int ElementSize(xvdb db, xvrec rec, uint16_t number);

// Text attribute without its NUL; empty when absent.
std::string Text(xvdb db, xvrec rec, uint16_t number);
// Every value of an attribute whose fields are all i16.
std::vector<int16_t> Shorts(xvdb db, xvrec rec, uint16_t number);
// Member ids of a kind-2 family (attribute 1604), blanks removed.
std::vector<std::string> MemberIds(xvdb db, xvrec rec);
// name=value pairs of a model parameter text, in order.
std::vector<std::pair<std::string, std::string>> ParseParams(const std::string& text);

}  // namespace datatest
