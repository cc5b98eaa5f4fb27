#include "OldLabel.h"

#include "InfoXData.h"
#include "ObjectHolder.h"
#include "TempBstr.h"
#include "XData.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbEntities.h>
#include <acad/AcDbSymbolTable.h>
#include <ticpp.h>

#include <string.h>

namespace {

// Link values are handle texts: 16 hexadecimal digits at most, and room to spare.
enum { LINK_VALUE_SIZE = 64 };

bool IsLabelText(KerloApp* app, AcDbObjectId id) {
  {
    ObjectHolder<AcDbEntity> entity(id, AcDb::kForRead);
    if (!entity || !AcDbText::cast(entity.get())) return false;
  }
  ticpp::Element scratch("block");
  ticpp::Element record;
  return ReadXData(app, id, &scratch, &record) == 0 && record && record.Value() == "text";
}

// True when a block reference of model space other than block links to the
// label under linkKey (a copy of the labelled block, or its original).
bool IsLinkedByAnotherBlock(AcDbDatabase* db, AcDbObjectId block, const char* linkKey, const char* handleText) {
  AcDbBlockTable* opened = nullptr;
  if (db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk) return true;  // unsure: keep the label
  ObjectHolder<AcDbBlockTable> table(opened);
  AcDbBlockTableRecord* space = nullptr;
  if (table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForRead) != Acad::eOk) return true;
  ObjectHolder<AcDbBlockTableRecord> model(space);
  table.close();
  AcDbBlockTableRecordIterator* walk = nullptr;
  if (model->newIterator(walk) != Acad::eOk || !walk) return true;
  bool linked = false;
  for (; !walk->done() && !linked; walk->step()) {
    AcDbObjectId id;
    if (walk->getEntityId(id) != Acad::eOk || id == block) continue;
    ObjectHolder<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (!reference || !AcDbBlockReference::cast(reference.get())) continue;
    char value[LINK_VALUE_SIZE] = "";
    if (GetXDataValue(reference.get(), KERLO_XDATA_APP, linkKey, value, sizeof value) >= 0)
      linked = _stricmp(value, handleText) == 0;
  }
  delete walk;
  return linked;
}

}  // namespace

int DeleteOldLabel(KerloApp* app, AcDbObjectId block, const char* linkKey, const char* handleText) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) throw "Can't get working database";
  TempBstr wide(handleText);
  AcDbObjectId label;
  // A handle the drawing does not know: the label is gone already.
  if (!wide.Get() || db->getAcDbObjectId(label, false, AcDbHandle(wide.Get())) != Acad::eOk || label.isNull())
    return 0;
  if (label.isErased() || label == block) return 0;
  if (!IsLabelText(app, label) || IsLinkedByAnotherBlock(db, block, linkKey, handleText)) return 0;
  ObjectHolder<AcDbObject> object(label, AcDb::kForWrite);
  if (!object) throw "Can't open object";
  if (object->erase() != Acad::eOk) throw "Can't open object";
  return 1;
}
