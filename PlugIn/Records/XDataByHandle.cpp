// XData of an object named by its handle text, under the application "KRLO".
#include "XData.h"

#include "TempBstr.h"

#include <acad/AcDbDatabase.h>

namespace {

// Keyed values written through a handle are stored under this application name, not under the name
// the other writers are given.
const char kHandleApp[] = "KRLO";

// Looks up the handle in the working drawing without creating an id for an unknown handle. A
// failed lookup or a null id throws a plain C text, as do the opens below.
AcDbObjectId ObjectOfHandle(const char* handle) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) throw "Can't get working database.";
  TempBstr wide(handle);
  AcDbObjectId id;
  if (!wide.Get() || db->getAcDbObjectId(id, false, AcDbHandle(wide.Get())) != Acad::eOk || id.isNull())
    throw "Can't get ACAD object id.";
  return id;
}

}  // namespace

int SetXDataValueByHandle(const char* handle, const char* key, const char* value) {
  AcDbObjectId id = ObjectOfHandle(handle);
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForWrite) != Acad::eOk || !object)
    throw "Can't open object. Check that layer is not locked.";
  int rc = SetXDataValue(object, kHandleApp, key, value);
  int closed = static_cast<int>(object->close());
  // A negative result from the write wins; otherwise the status of close is returned.
  return rc < 0 ? rc : closed;
}

std::string GetXDataValueByHandle(const char* handle, const char* key) {
  AcDbObjectId id = ObjectOfHandle(handle);
  AcDbObject* object = nullptr;
  if (acdbOpenObject(object, id, AcDb::kForRead) != Acad::eOk || !object)
    throw "Can't open object for reading.";
  char value[1024];
  // Its result is unchecked. GetXDataValue empties the buffer when the key or the XData is absent,
  // so an absent value comes back as "".
  GetXDataValue(object, kHandleApp, key, value, sizeof value);
  object->close();
  return value;
}
