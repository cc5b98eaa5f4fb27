/*
 * Lists the entity ids that a block table record holds, and finds the working drawing's model
 * space record. Callers can then walk a space by id without keeping any entity open.
 */
#include "SpaceEntities.h"

#include "ObjectHolder.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbSymbolTable.h>

#include <memory>

bool EntitiesOf(AcDbObjectId space, std::vector<AcDbObjectId>& ids) {
  ObjectHolder<AcDbBlockTableRecord> record(space, AcDb::kForRead);
  if (!record) return false;
  AcDbBlockTableRecordIterator* walk = nullptr;
  if (record->newIterator(walk) != Acad::eOk || !walk) return false;
  // Declared after the record holder, the iterator is deleted before the record is closed, on
  // every return below.
  std::unique_ptr<AcDbBlockTableRecordIterator> walking(walk);
  for (; !walk->done(); walk->step()) {
    AcDbObjectId id;
    // An entity whose id cannot be read is skipped, and earlier contents of ids are kept.
    if (walk->getEntityId(id) == Acad::eOk) ids.push_back(id);
  }
  return true;
}

AcDbObjectId ModelSpaceId() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* opened = nullptr;
  if (!db || db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  ObjectHolder<AcDbBlockTable> table(opened);
  AcDbObjectId space;
  if (table->getAt(ACDB_MODEL_SPACE, space) != Acad::eOk) return AcDbObjectId::kNull;
  return space;
}
