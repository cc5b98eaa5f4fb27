/*
 * Creates text entities in the space the user is working in. AddText and AddMText look up the
 * style first (TextStyleId throws a message on failure), build the entity, and hand it to
 * PlaceEntity, which sets the layer, calls AppendToCurrentSpace and redraws. AppendToCurrentSpace
 * picks model or paper space from the drawing's tile mode and CVPORT. Style and allocation
 * failures are caught in the Add functions and reported under their names.
 */
#include "DrawingTexts.h"

#include "Layers.h"
#include "ObjectHolder.h"
#include "ReportException.h"
#include "StringConv.h"
#include "WideString.h"

#include <acad/AcDbDatabase.h>
#include <acad/aced.h>

namespace {

// What AppendToCurrentSpace returns when CVPORT cannot be read.
const int kNoViewport = 22;
const int kPaperSpaceViewport = 1;
const int kHandleTextSize = 32;

AcDbDatabase* WorkingDrawing() { return acdbHostApplicationServices()->workingDatabase(); }

// The id of the text style, or a thrown "Can't find style '<name>'".
AcDbObjectId TextStyleId(const char* style) {
  // The message is built before any check, so the same text is thrown for a null name, an
  // unreadable table and an unknown style; a null name gives "Can't find style ''".
  const std::string missing = std::string("Can't find style '") + (style ? style : "") + "'";
  AcDbDatabase* db = WorkingDrawing();
  AcDbTextStyleTable* opened = nullptr;
  if (!style || !db || db->getTextStyleTable(opened, AcDb::kForRead) != Acad::eOk) throw missing;
  ObjectHolder<AcDbTextStyleTable> table(opened);
  WideString name(style);
  AcDbObjectId id;
  if (table->getAt(name.GetWide(), id) != Acad::eOk) throw missing;
  return id;
}

// Puts the new entity on the layer (made when missing), appends it and
// redraws it. Closes it on every path: closing an entity the drawing did not
// take discards it.
AcDbObjectId PlaceEntity(KerloApp* app, AcDbObjectId& id, AcDbEntity* entity, const char* layer) {
  ObjectHolder<AcDbEntity> held(entity);
  layer_create(layer, 7);
  WideString layerName(layer ? layer : "");
  held->setLayer(layerName.GetWide(), true, false);
  // id stays null, as AppendToCurrentSpace left it.
  if (AppendToCurrentSpace(app, id, held.get()) != 0) return AcDbObjectId::kNull;
  // Redrawn only after the entity is in the drawing.
  held->draw();
  return id;
}

}  // namespace

std::string ObjectIdToHandleText(AcDbObjectId id) {
  char text[kHandleTextSize] = "";
  // The 32-character buffer holds the hex handle, and HandleToString is given its size.
  HandleToString(id.handle(), text, sizeof text);
  return text;
}

bool GetIntSysVar(const char* name, int16_t& value) {
  value = 0;
  // Zeroed, so a failed call leaves no stray restype to be tested.
  resbuf result = {};
  WideString wide(name ? name : "");
  // A variable that exists but is not a short, such as a real or a string, counts as a failure.
  if (acedGetVar(wide.GetWide(), &result) != RTNORM || result.restype != RTSHORT) return false;
  value = result.resval.rint;
  return true;
}

int AppendToCurrentSpace(KerloApp* /*app*/, AcDbObjectId& id, AcDbEntity* entity) {
  id = AcDbObjectId::kNull;
  AcDbDatabase* db = WorkingDrawing();
  if (!db || !entity) return Acad::eNullObjectPointer;
  AcDbBlockTable* openedTable = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(openedTable, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  ObjectHolder<AcDbBlockTable> table(openedTable);

  int16_t viewport = 0;
  if (!GetIntSysVar("CVPORT", viewport)) return kNoViewport;
  // Paper space is chosen only when tile mode is off and CVPORT is 1; in a layout with a model
  // viewport active, CVPORT is 2 or more and the entity goes to model space.
  const ACHAR* target = !db->tilemode() && viewport == kPaperSpaceViewport ? ACDB_PAPER_SPACE : ACDB_MODEL_SPACE;
  AcDbBlockTableRecord* openedSpace = nullptr;
  es = table->getAt(target, openedSpace, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  ObjectHolder<AcDbBlockTableRecord> space(openedSpace);
  table.close();
  AcDbObjectId appended;
  // The appended entity stays open; PlaceEntity, its caller, closes it.
  es = space->appendAcDbEntity(appended, entity);
  if (es != Acad::eOk) return es;
  id = appended;
  return 0;
}

AcDbObjectId AddText(KerloApp* app, AcDbObjectId& id, const AcGePoint3d& position, const AcGePoint3d& alignment,
                     double height, double rotation, int horizontalMode, int verticalMode, const char* text,
                     const char* style, const char* layer) {
  id = AcDbObjectId::kNull;
  try {
    const AcDbObjectId styleId = TextStyleId(style);
    WideString wide(text ? text : "");
    // The throwing new sits inside the try, so an allocation failure is reported the same way as a
    // missing style.
    AcDbText* entity = new AcDbText(position, wide.GetWide(), styleId, height, rotation);
    entity->setHorizontalMode(static_cast<AcDb::TextHorzMode>(horizontalMode));
    entity->setVerticalMode(static_cast<AcDb::TextVertMode>(verticalMode));
    // Both the position and the alignment point are set after the modes, because with a
    // justification other than the default the alignment point decides the placement.
    entity->setPosition(position);
    entity->setAlignmentPoint(alignment);
    entity->setWidthFactor(1.0);
    return PlaceEntity(app, id, entity, layer);
  } catch (...) {
    ReportException("AddText");
    // Cleared again, so that id is null on every failing path.
    id = AcDbObjectId::kNull;
    return id;
  }
}

AcDbObjectId AddMText(KerloApp* app, AcDbObjectId& id, const AcGePoint3d& location, const AcGeVector3d& direction,
                      const AcGeVector3d& normal, double textHeight, double rotation, double width, int attachment,
                      int flowDirection, const char* contents, const char* style, const char* layer) {
  id = AcDbObjectId::kNull;
  try {
    const AcDbObjectId styleId = TextStyleId(style);
    WideString wide(contents ? contents : "");
    AcDbMText* entity = new AcDbMText;
    entity->setContents(wide.GetWide());
    entity->setTextStyle(styleId);
    entity->setTextHeight(textHeight);
    entity->setRotation(rotation);
    entity->setWidth(width);
    entity->setAttachment(static_cast<AcDbMText::AttachmentPoint>(attachment));
    entity->setFlowDirection(static_cast<AcDbMText::FlowDirection>(flowDirection));
    entity->setLocation(location);
    entity->setDirection(direction);
    entity->setNormal(normal);
    return PlaceEntity(app, id, entity, layer);
  } catch (...) {
    ReportException("AddMText");
    id = AcDbObjectId::kNull;
    return id;
  }
}
