// COPY <handle|last> <dx,dy[,dz]>: a copy of an entity, moved by the
// displacement, in the space that holds the original. As AutoCAD's COPY, the
// copy keeps the layer, colour, linetype and every application's XData, so a
// copied block reference carries the same links as its original. Block
// references, lines and single-line texts are copied; that is what scripts need.
#include "HostSession.h"

namespace acadhost {
namespace {

AcDbEntity* CopyOfBlockReference(const AcDbBlockReference& from, const AcGeVector3d& by) {
  AcDbBlockReference* to = new AcDbBlockReference(from.position() + by, from.blockTableRecord());
  to->setNormal(from.normal());
  to->setRotation(from.rotation());
  to->setScaleFactors(from.scaleFactors());
  return to;
}

AcDbEntity* CopyOfLine(const AcDbLine& from, const AcGeVector3d& by) {
  return new AcDbLine(from.startPoint() + by, from.endPoint() + by);
}

AcDbEntity* CopyOfText(const AcDbText& from, const AcGeVector3d& by) {
  AcDbText* to = new AcDbText(from.position() + by, from.textString(), from.textStyle(), from.height(),
                              from.rotation());
  to->setAlignmentPoint(from.alignmentPoint() + by);
  to->setHorizontalMode(from.horizontalMode());
  to->setVerticalMode(from.verticalMode());
  to->setWidthFactor(from.widthFactor());
  to->setNormal(from.normal());
  return to;
}

// The copy, not yet in a database; NULL for a class COPY does not copy.
AcDbEntity* CopyOf(const AcDbEntity& from, const AcGeVector3d& by) {
  AcDbEntity* to = nullptr;
  if (const AcDbBlockReference* reference = AcDbBlockReference::cast(&from)) to = CopyOfBlockReference(*reference, by);
  else if (const AcDbLine* line = AcDbLine::cast(&from)) to = CopyOfLine(*line, by);
  else if (const AcDbText* text = AcDbText::cast(&from)) to = CopyOfText(*text, by);
  if (!to) return nullptr;
  to->setLayer(from.layerId());
  to->setColorIndex(from.colorIndex());
  to->setLinetype(from.linetype());
  if (resbuf* xdata = from.xData()) {
    to->setXData(xdata);
    acutRelRb(xdata);
  }
  return to;
}

}  // namespace

void Session::copy(const std::string& which, const std::string& displacement, const Line& line) {
  AcGePoint3d by;
  if (!ParsePoint(displacement, by)) {
    Fail(line.where + ": COPY needs a displacement dx,dy[,dz]");
    return;
  }
  AcDbObjectId id = EntityNamed(which);
  AcDbEntity* original = nullptr;
  if (id.isNull() || acdbOpenAcDbEntity(original, id, AcDb::kForRead) != Acad::eOk) {
    Fail(line.where + ": no entity " + which + " to copy");
    return;
  }
  AcDbEntity* copied = CopyOf(*original, AcGeVector3d(by.x, by.y, by.z));
  AcDbObjectId space = original->ownerId();
  original->close();
  if (!copied) {
    Fail(line.where + ": COPY copies block references, lines and texts");
    return;
  }
  AcDbBlockTableRecord* owner = nullptr;
  bool added = acdbOpenObject(owner, space, AcDb::kForWrite) == Acad::eOk;
  if (added) {
    added = owner->appendAcDbEntity(copied) == Acad::eOk;
    owner->close();
  }
  copied->close();  // deletes it when it was not added
  if (!added) Fail(line.where + ": the copy of " + which + " could not be added");
}

}  // namespace acadhost
