/*
 * Resolves test files under the program folder, with fixtures in their calclib_fixtures subfolder,
 * and opens databases read-only and records by exact key, each held by an owning handle.
 */
#include "Fixtures.h"

#include "ProgramFolder.h"

namespace calclibtest {

std::string DataPath(const char* name) { return ProgramPath(name); }

std::string FixturePath(const char* name) { return DataPath("calclib_fixtures\\") + name; }

FixtureDatabase::FixtureDatabase(const char* name) : FixtureDatabase(FixturePath(name)) {}

FixtureDatabase::FixtureDatabase(const std::string& path)
    : db_(xvopendatabase("", path.c_str(), XV_OPEN_READ)) {}

Record::Record(xvdb db, const char* classId, const char* objectId)
    : rec_(xvfindrec(db, classId, objectId, XV_FIND_EXACT)) {}

}  // namespace calclibtest
