// Symbol tables and their records: case-insensitive names, add, iterate.
#include "acstubInternal.h"

#include <string.h>

namespace acstub {
// Scans the table's children in order, comparing names with SameName. The first live match wins.
// Otherwise the first erased match is returned, but only if includeErased is set, and otherwise a
// null id. For example, with an erased "A" before a live "A", the live one is returned.
AcDbObjectId FindRecord(AcDbObjectId table, const std::wstring& name, bool includeErased) {
  AcDbObject* t = Peek(table);
  if (!t) return AcDbObjectId::kNull;
  AcDbObjectId erasedMatch;
  for (const AcDbObjectId& id : t->imp()->children) {
    AcDbSymbolTableRecord* rec = AcDbSymbolTableRecord::cast(Peek(id));
    if (!rec || !SameName(rec->name(), name)) continue;
    if (!id.isErased()) return id;
    if (includeErased && erasedMatch.isNull()) erasedMatch = id;
  }
  return erasedMatch;
}
}  // namespace acstub

namespace {
using acstub::CopyText;

// A name must have 1 to 255 characters. A '*' is allowed only as the first character, as in
// "*Model_Space". Control characters and the listed punctuation are refused anywhere, so "A*B"
// fails.
bool ValidName(const ACHAR* name) {
  if (!name || !*name || wcslen(name) > 255) return false;
  for (const ACHAR* p = name; *p; ++p) {
    if (*p == L'*' && p == name) continue;  // *Model_Space, *Paper_Space
    if (*p < 32 || wcschr(L"<>/\\\":;?*|,=`", *p)) return false;
  }
  return true;
}
}  // namespace

// ---- Tables ---------------------------------------------------------------------
Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbObjectId& id, bool getErased) const {
  // id is nulled first, so it is null on every failure.
  id.setNull();
  if (!name) return Acad::eInvalidInput;
  id = acstub::FindRecord(objectId(), name, getErased);
  return id.isNull() ? Acad::eKeyNotFound : Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::getAt(const ACHAR* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                         bool openErased) const {
  rec = nullptr;
  AcDbObjectId id;
  // openErased both finds erased records and allows them to be opened.
  Acad::ErrorStatus es = getAt(name, id, openErased);
  return es != Acad::eOk ? es : acdbOpenObject(rec, id, mode, openErased);
}

bool AcDbSymbolTable::has(const ACHAR* name) const {
  AcDbObjectId id;
  return getAt(name, id) == Acad::eOk;
}

// Matches by id. An erased child counts as absent.
bool AcDbSymbolTable::has(AcDbObjectId id) const {
  for (const AcDbObjectId& child : imp()->children)
    if (child == id && !id.isErased()) return true;
  return false;
}

// The checks run in order. This table must be in a database and open for write. The record must be
// new and of the table's record kind, and it must have a valid name that is not yet used. On
// success the record is left open for write.
Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* rec) {
  id.setNull();
  if (!rec) return Acad::eNullObjectPointer;
  if (!isWriteEnabled() || isNewObject()) return Acad::eNotOpenForWrite;
  if (!rec->isNewObject()) return Acad::eAlreadyInDb;
  if (!acceptsRecord(rec)) return Acad::eWrongObjectType;
  if (!ValidName(rec->name())) return Acad::eInvalidInput;
  if (has(rec->name())) return Acad::eDuplicateRecordName;
  // The table becomes the owner, and the record's id is added to its children.
  id = acstub::AddToDatabase(database(), rec, objectId());
  imp()->children.push_back(id);
  rec->imp()->writer = true;  // the caller closes it
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* rec) {
  AcDbObjectId id;
  return add(id, rec);
}

// The iterator is heap-allocated, and the caller must delete it.
Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& it, bool atBeginning, bool skipDeleted) const {
  it = new AcDbSymbolTableIterator(objectId(), skipDeleted);
  it->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

// Each table kind accepts only its own record class. add() relies on this to return
// eWrongObjectType.
#define ACSTUB_TABLE_KIND(TABLE, RECORD) \
  TABLE::TABLE() {}                      \
  bool TABLE::acceptsRecord(const AcDbSymbolTableRecord* rec) const { return RECORD::cast(rec) != nullptr; }
ACSTUB_TABLE_KIND(AcDbBlockTable, AcDbBlockTableRecord)
ACSTUB_TABLE_KIND(AcDbLayerTable, AcDbLayerTableRecord)
ACSTUB_TABLE_KIND(AcDbLinetypeTable, AcDbLinetypeTableRecord)
ACSTUB_TABLE_KIND(AcDbTextStyleTable, AcDbTextStyleTableRecord)
ACSTUB_TABLE_KIND(AcDbRegAppTable, AcDbRegAppTableRecord)

// ---- Table iterator -----------------------------------------------------------------
namespace {
const std::vector<AcDbObjectId>* ChildrenOf(AcDbObjectId owner) {
  AcDbObject* o = acstub::Peek(owner);
  return o ? &o->imp()->children : nullptr;
}
}  // namespace

AcDbSymbolTableIterator::AcDbSymbolTableIterator(AcDbObjectId table, bool skipDeleted)
    : table_(table), pos_(0), skipDeleted_(skipDeleted) {}
AcDbSymbolTableIterator::~AcDbSymbolTableIterator() {}

// Going forward, it skips leading erased records. Going backward, it starts at the last index
// without skipping erased ones.
void AcDbSymbolTableIterator::start(bool atBeginning, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  const auto* children = ChildrenOf(table_);
  size_t n = children ? children->size() : 0;
  if (atBeginning) {
    pos_ = 0;
    while (pos_ < n && skipDeleted_ && (*children)[pos_].isErased()) ++pos_;
  } else {
    pos_ = n ? n - 1 : 0;
    // An empty table starts at (size_t)-1, which done() reports as finished.
    if (!n) pos_ = (size_t)-1;
  }
}

// Also done when the table no longer exists.
bool AcDbSymbolTableIterator::done() const {
  const auto* children = ChildrenOf(table_);
  return !children || pos_ >= children->size();
}

// Moves one position, then keeps moving past erased records while in range. With children [A,
// erased B, C], one forward step from A lands on C. Stepping back from index 0 wraps the unsigned
// pos_ past the size, which ends the iteration.
void AcDbSymbolTableIterator::step(bool forward, bool skipDeleted) {
  const auto* children = ChildrenOf(table_);
  if (!children) return;
  do {
    pos_ = forward ? pos_ + 1 : pos_ - 1;  // wraps to "done" going backwards
  } while (pos_ < children->size() && skipDeleted && (*children)[pos_].isErased());
}

// Only ids in this table can be found. An erased id is refused when the iterator skips erased
// records.
Acad::ErrorStatus AcDbSymbolTableIterator::seek(AcDbObjectId id) {
  const auto* children = ChildrenOf(table_);
  if (!children) return Acad::eInvalidInput;
  for (size_t i = 0; i < children->size(); ++i)
    if ((*children)[i] == id) {
      if (skipDeleted_ && id.isErased()) return Acad::eInvalidInput;
      pos_ = i;
      return Acad::eOk;
    }
  return Acad::eInvalidInput;
}

// Fails with eInvalidIndex once the iterator is done.
Acad::ErrorStatus AcDbSymbolTableIterator::getRecordId(AcDbObjectId& id) const {
  id.setNull();
  if (done()) return Acad::eInvalidIndex;
  id = (*ChildrenOf(table_))[pos_];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableIterator::getRecord(AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                                     bool openErased) const {
  rec = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getRecordId(id);
  return es != Acad::eOk ? es : acdbOpenObject(rec, id, mode, openErased);
}

// ---- Records ----------------------------------------------------------------------
AcDbSymbolTableRecord::AcDbSymbolTableRecord() : name_(CopyText(L"")) {}
// name_ is an owned array, replaced in setName.
AcDbSymbolTableRecord::~AcDbSymbolTableRecord() { delete[] name_; }
const ACHAR* AcDbSymbolTableRecord::name() const { return name_; }
Acad::ErrorStatus AcDbSymbolTableRecord::getName(const ACHAR*& name) const {
  name = name_;
  return Acad::eOk;
}

// The name must be valid. A record already in a table may not take a name that another record
// there uses. Renaming a record to its own name, for example in another case, passes because the
// match is itself.
Acad::ErrorStatus AcDbSymbolTableRecord::setName(const ACHAR* name) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (!ValidName(name)) return Acad::eInvalidInput;
  // A record in a table may not take the name of another record.
  if (!isNewObject()) {
    AcDbObjectId other = acstub::FindRecord(ownerId(), name);
    if (!other.isNull() && other != objectId()) return Acad::eDuplicateRecordName;
  }
  delete[] name_;
  name_ = CopyText(name);
  return Acad::eOk;
}

AcDbBlockTableRecord::AcDbBlockTableRecord() {}
AcDbBlockTableRecord::~AcDbBlockTableRecord() {}

// Decided by name alone: model space or paper space, compared by SameName.
bool AcDbBlockTableRecord::isLayout() const {
  return acstub::SameName(name(), ACDB_MODEL_SPACE) || acstub::SameName(name(), ACDB_PAPER_SPACE);
}

Acad::ErrorStatus AcDbBlockTableRecord::setOrigin(const AcGePoint3d& p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  origin_ = p;
  return Acad::eOk;
}

// The block must be in a database and open for write, and the entity must be new. The entity then
// joins this block's children, stays open for write for the caller, and is recorded in layout
// order when the block is a layout.
Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity) {
  id.setNull();
  if (!entity) return Acad::eNullObjectPointer;
  if (isNewObject()) return Acad::eNotInDatabase;
  if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
  if (!entity->isNewObject()) return Acad::eAlreadyInDb;
  AcDbDatabase* db = database();
  AcDbEntityData* e = entity->entImp();
  // A layer or linetype of another drawing (or none) falls back to this one's.
  if (e->layer.isNull() || e->layer.database() != db) e->layer = db->clayer();
  // A linetype from another drawing is dropped, and no replacement is set.
  if (!e->linetype.isNull() && e->linetype.database() != db) e->linetype.setNull();
  id = acstub::AddToDatabase(db, entity, objectId());
  imp()->children.push_back(id);
  entity->imp()->writer = true;  // the caller closes it
  // Only entities of model space and paper space enter layoutOrder.
  if (isLayout()) db->imp()->layoutOrder.push_back(id);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbEntity* entity) {
  AcDbObjectId id;
  return appendAcDbEntity(id, entity);
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning,
                                                    bool skipDeleted) const {
  it = new AcDbBlockTableRecordIterator(objectId(), skipDeleted);
  it->start(atBeginning, skipDeleted);
  return Acad::eOk;
}

AcDbBlockTableRecordIterator::AcDbBlockTableRecordIterator(AcDbObjectId block, bool skipDeleted)
    : block_(block), pos_(0), skipDeleted_(skipDeleted) {}
AcDbBlockTableRecordIterator::~AcDbBlockTableRecordIterator() {}

// Behaves like the table iterator's start. An empty block starts at (size_t)-1, so the iterator is
// done at once.
void AcDbBlockTableRecordIterator::start(bool atBeginning, bool skipDeleted) {
  skipDeleted_ = skipDeleted;
  const auto* children = ChildrenOf(block_);
  size_t n = children ? children->size() : 0;
  if (atBeginning) {
    pos_ = 0;
    while (pos_ < n && skipDeleted_ && (*children)[pos_].isErased()) ++pos_;
  } else {
    pos_ = n ? n - 1 : (size_t)-1;
  }
}

bool AcDbBlockTableRecordIterator::done() const {
  const auto* children = ChildrenOf(block_);
  return !children || pos_ >= children->size();
}

// The same wrap-around rules as the table iterator's step.
void AcDbBlockTableRecordIterator::step(bool forward, bool skipDeleted) {
  const auto* children = ChildrenOf(block_);
  if (!children) return;
  do {
    pos_ = forward ? pos_ + 1 : pos_ - 1;
  } while (pos_ < children->size() && skipDeleted && (*children)[pos_].isErased());
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntityId(AcDbObjectId& id) const {
  id.setNull();
  if (done()) return Acad::eInvalidIndex;
  id = (*ChildrenOf(block_))[pos_];
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& ent, AcDb::OpenMode mode,
                                                          bool openErased) const {
  ent = nullptr;
  AcDbObjectId id;
  Acad::ErrorStatus es = getEntityId(id);
  return es != Acad::eOk ? es : acdbOpenObject(ent, id, mode, openErased);
}

// A new layer has colour index 7 and all flags false.
AcDbLayerTableRecord::AcDbLayerTableRecord() : frozen_(false), off_(false), locked_(false), vpdflt_(false) {
  color_.setColorIndex(7);
}

// Defines a setter that refuses when the object is not open for write. Through writable(), a
// setter on a record in a drawing also marks the drawing as changed.
#define ACSTUB_SETTER(CLASS, FN, TYPE, MEMBER)      \
  Acad::ErrorStatus CLASS::FN(TYPE value) {         \
    if (!writable()) return Acad::eNotOpenForWrite; \
    MEMBER = value;                                 \
    return Acad::eOk;                               \
  }
ACSTUB_SETTER(AcDbLayerTableRecord, setIsFrozen, bool, frozen_)
ACSTUB_SETTER(AcDbLayerTableRecord, setIsOff, bool, off_)
ACSTUB_SETTER(AcDbLayerTableRecord, setIsLocked, bool, locked_)
ACSTUB_SETTER(AcDbLayerTableRecord, setVPDFLT, bool, vpdflt_)
ACSTUB_SETTER(AcDbLayerTableRecord, setLinetypeObjectId, AcDbObjectId, linetype_)
ACSTUB_SETTER(AcDbTextStyleTableRecord, setTextSize, double, textSize_)
ACSTUB_SETTER(AcDbTextStyleTableRecord, setXScale, double, xScale_)

Acad::ErrorStatus AcDbLayerTableRecord::setColor(const AcCmColor& color) { return setColorIndex(color.colorIndex()); }
Acad::ErrorStatus AcDbLayerTableRecord::setColorIndex(Adesk::UInt16 index) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // Only indexes 1 to 255 are accepted. 0 and 256 are refused.
  if (index < 1 || index > 255) return Acad::eInvalidInput;  // a layer has a real colour
  return color_.setColorIndex(index);
}

AcDbLinetypeTableRecord::AcDbLinetypeTableRecord() {}
// A new text style has text size 0 and width factor 1.
AcDbTextStyleTableRecord::AcDbTextStyleTableRecord() : textSize_(0), xScale_(1) {}
AcDbRegAppTableRecord::AcDbRegAppTableRecord() {}

// Returns RTNORM only when the name is newly added. A name already present returns RTERROR, like
// an invalid name. Once the table has been opened, it is closed on every path.
int acdbRegApp(const ACHAR* appName) {
  AcDbDatabase* db = acstub::WorkingDb();
  if (!db || !appName || !ValidName(appName)) return RTERROR;
  AcDbRegAppTable* table = nullptr;
  if (db->getRegAppTable(table, AcDb::kForWrite) != Acad::eOk) return RTERROR;
  int result = RTERROR;
  if (!table->has(appName)) {
    AcDbRegAppTableRecord* rec = new AcDbRegAppTableRecord;
    // The name was already checked by ValidName, and the record is new, so setName makes no
    // duplicate check.
    rec->setName(appName);
    if (table->add(rec) == Acad::eOk) {
      rec->close();
      result = RTNORM;
    } else {
      // A failed add leaves the record new and unowned, so it is deleted here.
      delete rec;
    }
  }
  table->close();
  return result;
}
