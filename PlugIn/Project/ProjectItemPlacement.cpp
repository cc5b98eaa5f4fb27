#include "ProjectItemPlacement.h"

#include "TextBuilder.h"
#include "WideString.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>

namespace {

std::string Triple(double x, double y, double z) {
  std::string text;
  AppendFormat(text, "%.5f %.5f %.5f", x, y, z);
  return text;
}
std::string Triple(const AcGePoint3d& p) { return Triple(p.x, p.y, p.z); }
std::string Triple(const AcGeVector3d& v) { return Triple(v.x, v.y, v.z); }

std::string Utf8(const wchar_t* text) { return WideString(text).ToStdString(); }

}  // namespace

bool AddPlacementAttributes(const AcDbEntity* entity, ticpp::Element& item) {
  if (const AcDbBlockReference* reference = AcDbBlockReference::cast(entity)) {
    const double r = reference->rotation();
    item.SetAttribute("position", Triple(reference->position()));
    // The unit X vector turned about the Z axis by the rotation.
    item.SetAttribute("direction", Triple(cos(r), sin(r), 0.0));
    item.SetAttribute("normal", Triple(reference->normal()));
    return true;
  }
  if (const AcDbText* text = AcDbText::cast(entity)) {
    item.SetAttribute("position", Triple(text->position()));
    item.SetAttribute("alignmentpoint", Triple(text->alignmentPoint()));
    item.SetAttribute("alignment", static_cast<int>(text->horizontalMode()));
    item.SetAttribute("rotation", text->rotation());
    item.SetAttribute("height", text->height());
    item.SetText(Utf8(text->textString()));
    return true;
  }
  if (const AcDbMText* mtext = AcDbMText::cast(entity)) {
    item.SetAttribute("position", Triple(mtext->location()));
    item.SetAttribute("direction", Triple(mtext->direction()));
    item.SetAttribute("normal", Triple(mtext->normal()));
    item.SetAttribute("textheight", mtext->textHeight());
    item.SetAttribute("rotation", mtext->rotation());
    item.SetAttribute("width", mtext->width());
    item.SetAttribute("attachment", static_cast<int>(mtext->attachment()));
    item.SetAttribute("flowdirection", static_cast<int>(mtext->flowDirection()));
    item.SetText(Utf8(mtext->contents()));
    return true;
  }
  return false;
}
