// Library-private state shared by the stand-in's source files.
#pragma once
#include "acad/acad.h"
#include "acad/acstubHost.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

// One object of a database: lives as long as the database, erased or not.
struct AcDbStub {
  AcDbDatabase* db = nullptr;
  AcDbHandle handle;
  AcDbObject* object = nullptr;
  bool erased = false;
};

// One XData item, typed by its group code.
struct XItem {
  short code = 0;
  std::wstring text;            // 1000-1003, 1005
  std::vector<unsigned char> bytes;  // 1004
  double pt[3] = {0, 0, 0};     // 1010-1013
  double real = 0;              // 1040-1042
  int32_t number = 0;           // 1070 (16-bit), 1071
};
struct XApp {
  std::wstring app;
  std::vector<XItem> items;  // without the 1001 item
};

struct AcDbObjectData {
  AcDbStub* stub = nullptr;  // null until added to a database
  AcDbObjectId owner;
  int readers = 0;
  bool writer = false;
  std::vector<XApp> xdata;
  std::vector<AcDbObjectId> children;  // records of a table, entities of a block
};

struct AcDbEntityData {
  AcDbObjectId layer;     // null: the layer "0" of the database it joins
  AcDbObjectId linetype;  // null: ByLayer
  Adesk::UInt16 color = 256;
};

struct AcDbDatabaseData {
  std::map<uint64_t, AcDbStub*> byHandle;
  uint64_t nextHandle = 1;
  AcDbObjectId blockTable, layerTable, linetypeTable, textStyleTable, regAppTable;
  bool tilemode = true;
  AcDbObjectId clayer;
  std::vector<AcDbObjectId> layoutOrder;  // entities appended to a layout, in order
  // DBMOD: an object of the drawing was changed since it was made, read or saved.
  bool modified = false;
};

namespace acstub {
// True for a stub of a database that still exists.
bool IsLiveStub(const AcDbStub* stub);
// Adds obj to db under owner with the given handle (0: the next free one).
AcDbObjectId AddToDatabase(AcDbDatabase* db, AcDbObject* obj, AcDbObjectId owner, uint64_t handle = 0);
// The object behind an id without the open rules (library-internal reads).
AcDbObject* Peek(AcDbObjectId id);
template <class T>
T* PeekAs(AcDbObjectId id) { return T::cast(Peek(id)); }
// Case-insensitive lookup of a live record in a table; null id when missing.
AcDbObjectId FindRecord(AcDbObjectId table, const std::wstring& name, bool includeErased = false);
bool SameName(const std::wstring& a, const std::wstring& b);
AcDbDatabase* WorkingDb();
// The layout (*Model_Space or *Paper_Space) that TILEMODE and CVPORT choose.
AcDbObjectId CurrentSpace(AcDbDatabase* db);
int Cvport();
bool CvportReadable();
// Empty-extents-aware helpers.
void AddCurveExtents(const AcGeMatrix3d& m, const AcGePoint3d& c, const AcGeVector3d& u, const AcGeVector3d& v,
                     double t0, double t1, AcDbExtents& ext);
const double kPi = 3.14159265358979323846;
std::string Utf8(const std::wstring& s);
std::wstring Wide(const std::string& s);
std::wstring Upper(std::wstring s);
// A copy in new[] (delete[]) of text, empty for NULL: the texts entities own.
ACHAR* CopyText(const ACHAR* text);
std::string Format(const char* fmt, ...);
}  // namespace acstub

#define ACSTUB_RX_DEFINE(CLASS, PARENT)                             \
  AcRxClass* CLASS::desc() {                                        \
    static AcRxClass cls(L## #CLASS, PARENT::desc());               \
    return &cls;                                                    \
  }                                                                 \
  AcRxClass* CLASS::isA() const { return CLASS::desc(); }

namespace acstub {
// A loaded ObjectARX application; its address is the appId the module receives.
struct AppRecord {
  std::wstring name;  // file name, e.g. "Kerlo_R25_x64.arx"
  std::wstring path;
  HMODULE module = nullptr;
  AcRx::AppRetCode (*entry)(AcRx::AppMsgCode, void*) = nullptr;
  bool unlocked = false;
  bool mdiAware = false;
  bool initialised = false;
};
AppRecord* FindApp(void* appId);
// A module that leaves must not leave commands behind that call into freed code.
size_t RemoveCommandsIn(HMODULE module);
}  // namespace acstub

namespace acstub {
// Takes the next answer for a request made inside the library. Returns false when
// the run has already failed or the answer is missing or of another kind.
bool NextAnswer(const char* kind, const std::wstring& request, AcstubAnswer& answer);
// "x,y[,z]"; false when malformed.
bool ParsePoint(const std::string& text, double pt[3]);
bool ParseNumber(const std::string& text, double& value);
// The entity an answer names ("last" or a handle), or a failure message.
bool ResolveEntity(const std::string& token, AcDbObjectId& id, std::string& error);
void Prompt(const std::wstring& text);  // to the transcript
}  // namespace acstub

namespace acstub {
// Names by which the drawing files refer to objects.
std::wstring HandleText(const AcDbHandle& h);
std::wstring RecordName(AcDbObjectId id, const wchar_t* fallback);
}  // namespace acstub
