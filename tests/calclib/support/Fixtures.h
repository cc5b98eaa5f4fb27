// Fixture databases of the calculation library's tests: built from the source
// texts in tests/calclib/fixtures into calclib_fixtures/ beside the programs.
#pragma once

#include <string>

#include "Velmo640.h"
#include "VelmoHandles.h"

namespace calclibtest {

// Full path of a built fixture file, e.g. FixturePath("members.zvd").
std::string FixturePath(const char* name);
// Full path of a file of the sample data beside the programs, e.g.
// DataPath("Kerlo_17a.zvd") or DataPath("fixtures\\member-lists.zvd").
std::string DataPath(const char* name);

// A fixture database opened read-only for one test, closed at its end.
class FixtureDatabase {
 public:
  // A fixture of this folder by name, or any database by its full path.
  explicit FixtureDatabase(const char* name);
  explicit FixtureDatabase(const std::string& path);

  xvdb db() const { return db_.Get(); }
  bool ok() const { return static_cast<bool>(db_); }

 private:
  DatabaseHandle db_;
};

// A record handle released at the end of its scope.
class Record {
 public:
  Record(xvdb db, const char* classId, const char* objectId);

  xvrec get() const { return rec_.Get(); }
  explicit operator bool() const { return static_cast<bool>(rec_); }

 private:
  RecordHandle rec_;
};

}  // namespace calclibtest
