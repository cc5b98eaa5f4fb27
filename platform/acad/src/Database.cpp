// The drawing database: handles, the objects it owns, its tables and the
// working drawing of the host.
#include "acstubInternal.h"

namespace {
// Every stub made by AddToDatabase is entered here and removed when its database is destroyed, so
// membership tells whether an id still refers to a living object. The set is created on first use
// and never deleted, so it stays valid for databases destroyed during program exit.
std::unordered_set<const AcDbStub*>& LiveStubs() {
  static auto* stubs = new std::unordered_set<const AcDbStub*>;
  return *stubs;
}

// Shared by workingDatabase, setWorkingDatabase, WorkingDb and acstubSetWorkingDatabase; the
// database destructor clears it when the working drawing is the one destroyed.
AcDbDatabase* g_working = nullptr;
// CurrentSpace picks paper space only when this is 1 and tilemode is off; acstubNewDrawing and
// acstubSetCvport are the only writers of both values.
int g_cvport = 2;
bool g_cvportReadable = true;

template <class Table>
AcDbObjectId AddTable(AcDbDatabase* db) {
  // A table gets a null owner and enters no children list; the caller keeps the returned id in its
  // table slot.
  return acstub::AddToDatabase(db, new Table, AcDbObjectId::kNull);
}

// Adds a record to a table directly (building a new drawing).
template <class Record>
Record* AddRecord(AcDbDatabase* db, AcDbObjectId table, const wchar_t* name) {
  Record* rec = new Record;
  rec->setName(name);
  AcDbObjectId id = acstub::AddToDatabase(db, rec, table);
  // Unlike AddToDatabase, this also appends the record to its table's children, which is where the
  // dump and the table walks find it; the table must already be live, since Peek gives null
  // otherwise.
  acstub::Peek(table)->imp()->children.push_back(id);
  return rec;
}
}  // namespace

namespace acstub {
// A null stub counts as not live, so null ids need no lookup.
bool IsLiveStub(const AcDbStub* stub) { return stub && LiveStubs().count(stub) != 0; }

// A handle of 0 takes the database's next handle; any other handle is used as given and pushes
// nextHandle past it. With nextHandle 10, handle 0 yields 10 and leaves 11, while handle 25 leaves
// 26. The object is not added to its owner's children here; callers do that.
AcDbObjectId AddToDatabase(AcDbDatabase* db, AcDbObject* obj, AcDbObjectId owner, uint64_t handle) {
  AcDbDatabaseData* d = db->imp();
  if (handle == 0) handle = d->nextHandle;
  if (handle >= d->nextHandle) d->nextHandle = handle + 1;
  AcDbStub* stub = new AcDbStub;
  stub->db = db;
  stub->handle = AcDbHandle(handle);
  stub->object = obj;
  d->byHandle[handle] = stub;
  LiveStubs().insert(stub);
  obj->imp()->stub = stub;
  obj->imp()->owner = owner;
  d->modified = true;  // DBMOD: the drawing gained an object
  return AcDbObjectId(stub);
}

// Gives null for a null id and for an id whose database has been destroyed, since that database's
// stubs have left the live set.
AcDbObject* Peek(AcDbObjectId id) {
  AcDbStub* stub = id.stub();
  return IsLiveStub(stub) ? stub->object : nullptr;
}

AcDbDatabase* WorkingDb() { return g_working; }

// Gives a null id when the database has no block table, as in one built without its default
// drawing and not yet filled.
AcDbObjectId CurrentSpace(AcDbDatabase* db) {
  AcDbBlockTable* bt = PeekAs<AcDbBlockTable>(db->blockTableId());
  const wchar_t* name = (!db->tilemode() && g_cvport == 1) ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE;
  return bt ? FindRecord(db->blockTableId(), name) : AcDbObjectId::kNull;
}

int Cvport() { return g_cvport; }
bool CvportReadable() { return g_cvportReadable; }
}  // namespace acstub

// With false the database stays empty, with no tables or current layer, for the DXF reader to
// fill; with true it gets the five tables and their standard records, each taking the next handle
// in the order written here.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing) : imp_(new AcDbDatabaseData) {
  if (!buildDefaultDrawing) return;
  // Handles as AutoCAD gives them in a new drawing do not matter; order does.
  imp_->blockTable = AddTable<AcDbBlockTable>(this);
  imp_->layerTable = AddTable<AcDbLayerTable>(this);
  imp_->linetypeTable = AddTable<AcDbLinetypeTable>(this);
  imp_->textStyleTable = AddTable<AcDbTextStyleTable>(this);
  imp_->regAppTable = AddTable<AcDbRegAppTable>(this);
  AddRecord<AcDbBlockTableRecord>(this, imp_->blockTable, ACDB_MODEL_SPACE);
  AddRecord<AcDbBlockTableRecord>(this, imp_->blockTable, ACDB_PAPER_SPACE);
  AddRecord<AcDbLinetypeTableRecord>(this, imp_->linetypeTable, L"ByBlock");
  AddRecord<AcDbLinetypeTableRecord>(this, imp_->linetypeTable, L"ByLayer");
  AcDbObjectId continuous = AddRecord<AcDbLinetypeTableRecord>(this, imp_->linetypeTable, L"CONTINUOUS")->objectId();
  AcDbLayerTableRecord* zero = AddRecord<AcDbLayerTableRecord>(this, imp_->layerTable, L"0");
  zero->imp()->writer = true;  // built here, as its own writer would
  zero->setColorIndex(7);
  zero->setLinetypeObjectId(continuous);
  // The flag is dropped again at once, since acstubOpenObjects reports any object whose writer
  // flag is set as open for write.
  zero->imp()->writer = false;
  imp_->clayer = zero->objectId();
  AddRecord<AcDbTextStyleTableRecord>(this, imp_->textStyleTable, L"STANDARD");
  AddRecord<AcDbRegAppTableRecord>(this, imp_->regAppTable, L"ACAD");
  imp_->modified = false;  // a new drawing starts unchanged
}

AcDbDatabase::~AcDbDatabase() {
  // Clearing the shared pointer keeps workingDatabase and WorkingDb from returning a deleted
  // database.
  if (g_working == this) g_working = nullptr;
  for (auto& entry : imp_->byHandle) {
    AcDbStub* stub = entry.second;
    // Leaving the live set first makes every id into this database Peek as null from now on.
    LiveStubs().erase(stub);
    if (stub->object) {
      stub->object->imp()->stub = nullptr;  // so that its destructor does not look back
      delete stub->object;
    }
    delete stub;
  }
  delete imp_;
}

// Each generated getter nulls the out pointer first and gives eNullObjectId for a table this
// database never created, without trying to open it.
#define ACSTUB_GET_TABLE(FN, TYPE, MEMBER)                                              \
  Acad::ErrorStatus AcDbDatabase::FN(TYPE*& table, AcDb::OpenMode mode) {               \
    table = nullptr;                                                                    \
    if (imp_->MEMBER.isNull()) return Acad::eNullObjectId;                              \
    return acdbOpenObject(table, imp_->MEMBER, mode);                                   \
  }
ACSTUB_GET_TABLE(getBlockTable, AcDbBlockTable, blockTable)
ACSTUB_GET_TABLE(getLayerTable, AcDbLayerTable, layerTable)
ACSTUB_GET_TABLE(getLinetypeTable, AcDbLinetypeTable, linetypeTable)
ACSTUB_GET_TABLE(getTextStyleTable, AcDbTextStyleTable, textStyleTable)
ACSTUB_GET_TABLE(getRegAppTable, AcDbRegAppTable, regAppTable)

AcDbObjectId AcDbDatabase::blockTableId() const { return imp_->blockTable; }
AcDbObjectId AcDbDatabase::layerTableId() const { return imp_->layerTable; }
AcDbObjectId AcDbDatabase::linetypeTableId() const { return imp_->linetypeTable; }
AcDbObjectId AcDbDatabase::textStyleTableId() const { return imp_->textStyleTable; }
AcDbObjectId AcDbDatabase::regAppTableId() const { return imp_->regAppTable; }

// Only the handle is used; the other arguments are ignored. An unknown handle leaves id null and
// returns eKeyNotFound.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool, const AcDbHandle& handle, Adesk::UInt32) {
  id.setNull();
  auto it = imp_->byHandle.find(handle.value());
  if (it == imp_->byHandle.end()) return Acad::eKeyNotFound;
  id = AcDbObjectId(it->second);
  return Acad::eOk;
}

bool AcDbDatabase::tilemode() const { return imp_->tilemode; }
void AcDbDatabase::setTilemode(bool on) { imp_->tilemode = on; }
AcDbObjectId AcDbDatabase::clayer() const { return imp_->clayer; }
Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId layer) {
  // Refused with eInvalidInput when the id is not a live layer record or belongs to another
  // database; clayer is then unchanged.
  if (!AcDbLayerTableRecord::cast(acstub::Peek(layer)) || layer.database() != this) return Acad::eInvalidInput;
  imp_->clayer = layer;
  return Acad::eOk;
}
// The handle that the next AddToDatabase call given handle 0 would use.
AcDbHandle AcDbDatabase::handseed() const { return AcDbHandle(imp_->nextHandle); }

AcDbDatabase* AcDbHostApplicationServices::workingDatabase() const { return g_working; }
// Unlike acstubSetWorkingDatabase, this only swaps the pointer and leaves the previous database
// alive.
void AcDbHostApplicationServices::setWorkingDatabase(AcDbDatabase* db) { g_working = db; }
const ACHAR* AcDbHostApplicationServices::product() const { return L"Stand-in AutoCAD 2025"; }

AcDbHostApplicationServices* acdbHostApplicationServices() {
  static AcDbHostApplicationServices services;
  return &services;
}

void acstubSetWorkingDatabase(AcDbDatabase* db) {
  // The working database is owned here: the previous one is deleted once replaced, except when the
  // same database is set again, which would otherwise delete the one just installed.
  AcDbDatabase* old = g_working;
  g_working = db;
  if (old && old != db) delete old;
}

void acstubNewDrawing() {
  acstubSetWorkingDatabase(new AcDbDatabase(true));
  // A new drawing also puts the viewport state back to its starting values.
  g_cvport = 2;
  g_cvportReadable = true;
}

void acstubSetCvport(int value, bool readable) {
  g_cvport = value;
  g_cvportReadable = readable;
}

AcDbObjectId acstubLastEntity() {
  AcDbDatabase* db = g_working;
  if (!db) return AcDbObjectId::kNull;
  // Walks from the end, so the most recently appended entity that is not erased wins; an empty or
  // fully erased order gives a null id.
  auto& order = db->imp()->layoutOrder;
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (!it->isErased()) return *it;
  return AcDbObjectId::kNull;
}

// One string per object of the working database that is open for write or has readers, the handle
// followed by the class name and "write" or a reader count such as "read x2"; closed objects and
// stubs without an object are skipped.
std::vector<std::wstring> acstubOpenObjects() {
  std::vector<std::wstring> out;
  AcDbDatabase* db = g_working;
  if (!db) return out;
  for (auto& entry : db->imp()->byHandle) {
    AcDbObject* obj = entry.second->object;
    if (!obj) continue;
    AcDbObjectData* d = obj->imp();
    if (!d->writer && d->readers == 0) continue;
    wchar_t handle[32];
    entry.second->handle.getIntoAsciiBuffer(handle, 32);
    out.push_back(std::wstring(handle) + L" " + obj->isA()->name() +
                  (d->writer ? L" write" : L" read x" + std::to_wstring(d->readers)));
  }
  return out;
}
