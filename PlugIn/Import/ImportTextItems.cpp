/*
 * Reads the placement and shape of a project file's "text" or "mtext" item from its attributes and
 * passes them, with the element's own text, to AddText or AddMText, returning that call's id
 * unchanged. Point, Vector and Number each parse one attribute through the text-value readers, so
 * a malformed attribute is handled there.
 */
#include "ImportTextItems.h"

#include "DrawingTexts.h"
#include "TextItemValues.h"

#include <ticpp.h>

namespace {

const char kStyle[] = "STANDARD";
const char kLayer[] = "Kerlo";
// Only the horizontal mode comes from the item's "alignment"; every single-line text shares this
// vertical mode.
const int kVerticalMode = 0;  // base line

AcGePoint3d Point(const ticpp::Element& item, const char* name) {
  const TextTriple t = ReadTriple(item.GetAttribute(name));
  return AcGePoint3d(t.x, t.y, t.z);
}
AcGeVector3d Vector(const ticpp::Element& item, const char* name) {
  const TextTriple t = ReadTriple(item.GetAttribute(name));
  return AcGeVector3d(t.x, t.y, t.z);
}
double Number(const ticpp::Element& item, const char* name) { return ReadNumber(item.GetAttribute(name)); }

}  // namespace

AcDbObjectId ImportTextItem(KerloApp* app, const ticpp::Element& item) {
  // GetText(false) gives "" for an element without text instead of throwing, so an empty text
  // still reaches AddText.
  const std::string text = item.GetText(false);
  AcDbObjectId id;
  return AddText(app, id, Point(item, "position"), Point(item, "alignmentpoint"), Number(item, "height"),
                 Number(item, "rotation"), ReadHorizontalMode(item.GetAttribute("alignment")), kVerticalMode,
                 text.c_str(), kStyle, kLayer);
}

AcDbObjectId ImportMTextItem(KerloApp* app, const ticpp::Element& item) {
  const std::string contents = item.GetText(false);
  AcDbObjectId id;
  // Position is read as a point, while direction and normal are read as vectors.
  return AddMText(app, id, Point(item, "position"), Vector(item, "direction"), Vector(item, "normal"),
                  Number(item, "textheight"), Number(item, "rotation"), Number(item, "width"),
                  ReadAttachment(item.GetAttribute("attachment")),
                  ReadFlowDirection(item.GetAttribute("flowdirection")), contents.c_str(), kStyle, kLayer);
}
