#include "OldLabel.h"

#include "DrawingTexts.h"
#include "InfoXData.h"
#include "LabelTexts.h"
#include "ObjectHolder.h"
#include "SpaceEntities.h"
#include "StandingLabel.h"
#include "TempBstr.h"
#include "XData.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbEntities.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

// Link values are handle texts: 16 hexadecimal digits at most, and room to spare.
enum { LINK_VALUE_SIZE = 64 };

const char* const kLinkKeys[] = {KERLO_LIGHT_TEXT_KEY, KERLO_DEVICE_TEXT_KEY};

bool LinksTo(const AcDbObject* reference, const char* handleText) {
  for (const char* key : kLinkKeys) {
    char value[LINK_VALUE_SIZE] = "";
    if (GetXDataValue(reference, KERLO_XDATA_APP, key, value, sizeof value) >= 0 && _stricmp(value, handleText) == 0)
      return true;
  }
  return false;
}

// The block references of model space other than block that link to the
// label under any kind's key. False when model space cannot be walked.
bool OtherBlocksLinkingTo(AcDbObjectId block, const char* handleText, std::vector<AcDbObjectId>& linking) {
  std::vector<AcDbObjectId> entities;
  if (!EntitiesOf(ModelSpaceId(), entities)) return false;
  for (AcDbObjectId id : entities) {
    if (id == block) continue;
    ObjectHolder<AcDbBlockReference> reference(id, AcDb::kForRead);
    if (reference && LinksTo(reference.get(), handleText)) linking.push_back(id);
  }
  return true;
}

// Handles are given out in rising order: a label is made right after its
// block, and a copy of the block made later has a higher handle than the label.
// (The drawing tells nothing else of which of two references is the copy.)
bool MadeBefore(AcDbObjectId first, AcDbObjectId second) {
  return strtoull(ObjectIdToHandleText(first).c_str(), nullptr, 16) <
         strtoull(ObjectIdToHandleText(second).c_str(), nullptr, 16);
}

AcDbDatabase* WorkingDatabase() {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) throw "Can't get working database";
  return db;
}

// The object the handle text names; null when the drawing does not know it.
AcDbObjectId NamedBy(AcDbDatabase* db, const char* handleText) {
  TempBstr wide(handleText);
  AcDbObjectId found;
  if (!wide.Get() || db->getAcDbObjectId(found, false, AcDbHandle(wide.Get())) != Acad::eOk) return AcDbObjectId::kNull;
  return found;
}

}  // namespace

std::string LabelToReplace(KerloApp* app, AcDbObjectId block, const std::string& label, const std::string& link) {
  if (link.empty() || label.empty() || !IsLabelText(app, NamedBy(WorkingDatabase(), link.c_str()), label))
    return link;
  const AcDbObjectId standing = StandingLabel(*app, block);
  return standing.isNull() ? link : ObjectIdToHandleText(standing);
}

int DeleteOldLabel(KerloApp* app, AcDbObjectId block, const std::string& label, const char* handleText) {
  AcDbDatabase* db = WorkingDatabase();
  const AcDbObjectId found = NamedBy(db, handleText);
  // A handle the drawing does not know: the label is gone already.
  if (found.isNull() || found.isErased() || found == block || label.empty() || !IsLabelText(app, found, label)) return 0;
  std::vector<AcDbObjectId> copies;
  if (!OtherBlocksLinkingTo(block, handleText, copies)) return 0;  // unsure: keep the label
  // Shared, the label is this block's only when it was made after this block
  // and before every other: those are copies. Else it is another block's
  // (this block is a copy, or its link names a label of the same text).
  if (!copies.empty() && !MadeBefore(block, found)) return 0;
  for (AcDbObjectId copy : copies)
    if (!MadeBefore(found, copy)) return 0;
  {
    ObjectHolder<AcDbObject> object(found, AcDb::kForWrite);
    if (!object) throw "Can't open object";
    if (object->erase() != Acad::eOk) throw "Can't open object";
  }
  // A failure is reported by the label operation; the copy is left unlabelled.
  for (AcDbObjectId copy : copies) LabelFromStoredRecord(*app, copy);
  return 1;
}
