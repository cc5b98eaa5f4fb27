// Objects and their open/close rules (see AcDbObject.h).
#include "acstubInternal.h"

bool AcDbObjectId::isErased() const { return acstub::IsLiveStub(stub_) && stub_->erased; }
AcDbHandle AcDbObjectId::handle() const { return acstub::IsLiveStub(stub_) ? stub_->handle : AcDbHandle(); }
AcDbDatabase* AcDbObjectId::database() const { return acstub::IsLiveStub(stub_) ? stub_->db : nullptr; }

AcDbObject::AcDbObject() : imp_(new AcDbObjectData) {}

AcDbObject::~AcDbObject() {
  // Only its database deletes a resident object (it clears stub first). A module
  // that deletes one itself gets it erased and logged, not a double delete later.
  if (AcDbStub* stub = imp_->stub) {
    stub->object = nullptr;
    stub->erased = true;
    acstubLogEvent(L"deleted while in the drawing: " + acstub::HandleText(stub->handle));
  }
  delete imp_;
}

AcDbObjectId AcDbObject::objectId() const { return AcDbObjectId(imp_->stub); }
AcDbObjectId AcDbObject::ownerId() const { return imp_->owner; }
AcDbHandle AcDbObject::objectHandle() const { return imp_->stub ? imp_->stub->handle : AcDbHandle(); }
AcDbDatabase* AcDbObject::database() const { return imp_->stub ? imp_->stub->db : nullptr; }
bool AcDbObject::isErased() const { return imp_->stub && imp_->stub->erased; }
bool AcDbObject::isNewObject() const { return imp_->stub == nullptr; }
bool AcDbObject::isReadEnabled() const { return !imp_->stub || imp_->writer || imp_->readers > 0; }
bool AcDbObject::isWriteEnabled() const { return !imp_->stub || imp_->writer; }
// Every setter asks this before it changes the object: a change to an object
// of a drawing marks the drawing as changed (DBMOD), as AutoCAD's own
// write check does. Opening for writing alone changes nothing.
bool AcDbObject::writable() const {
  if (!isWriteEnabled()) return false;
  if (imp_->stub && imp_->stub->db) imp_->stub->db->imp()->modified = true;
  return true;
}

Acad::ErrorStatus AcDbObject::close() {
  if (!imp_->stub) {
    delete this;  // never added: nobody else owns it
    return Acad::eOk;
  }
  if (imp_->writer) {
    imp_->writer = false;
    return Acad::eOk;
  }
  if (imp_->readers > 0) {
    --imp_->readers;
    return Acad::eOk;
  }
  return Acad::eNotOpen;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
  if (!imp_->stub || imp_->writer) return Acad::eOk;
  if (imp_->readers != 1) return Acad::eWasOpenForRead;
  imp_->readers = 0;
  imp_->writer = true;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
  if (!imp_->stub || !imp_->writer) return Acad::eNotOpenForWrite;
  imp_->writer = false;
  imp_->readers = 1;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
  if (!imp_->stub) return Acad::eNotInDatabase;
  if (!writable()) return Acad::eNotOpenForWrite;
  imp_->stub->erased = erasing;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  obj = nullptr;
  AcDbStub* stub = id.stub();
  if (!stub) return Acad::eNullObjectId;
  if (!acstub::IsLiveStub(stub) || !stub->object) return Acad::eInvalidInput;
  if (stub->erased && !openErased) return Acad::eWasErased;
  AcDbObject* o = stub->object;
  AcDbObjectData* d = o->imp();
  if (d->writer) return Acad::eWasOpenForWrite;
  if (mode == AcDb::kForWrite) {
    if (d->readers > 0) return Acad::eWasOpenForRead;
    // Entities on a locked layer cannot be changed.
    if (AcDbEntity* ent = AcDbEntity::cast(o)) {
      AcDbLayerTableRecord* layer = acstub::PeekAs<AcDbLayerTableRecord>(ent->layerId());
      if (layer && layer->isLocked()) return Acad::eOnLockedLayer;
    }
    d->writer = true;
  } else {
    ++d->readers;
  }
  obj = o;
  return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
  return acdbOpenObject(ent, id, mode, openErased);
}
