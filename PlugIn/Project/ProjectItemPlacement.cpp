#include "ProjectItemPlacement.h"

#include "TextBuilder.h"
#include "WideString.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>

namespace {

// Zero is written without a sign: a value that rounds to zero in its written
// form ("-0.00000" for -1.8e-16, the cosine of three quarter turns) or is
// negative zero. Other programs read "-0" as a value of its own.
std::string Fixed(double value) {
  std::string text;
  AppendFormat(text, "%.5f", value);
  if (text[0] == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}
double Number(double value) { return value == 0.0 ? 0.0 : value; }

std::string Triple(double x, double y, double z) { return Fixed(x) + " " + Fixed(y) + " " + Fixed(z); }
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
    item.SetAttribute("rotation", Number(text->rotation()));
    item.SetAttribute("height", Number(text->height()));
    item.SetText(Utf8(text->textString()));
    return true;
  }
  if (const AcDbMText* mtext = AcDbMText::cast(entity)) {
    item.SetAttribute("position", Triple(mtext->location()));
    item.SetAttribute("direction", Triple(mtext->direction()));
    item.SetAttribute("normal", Triple(mtext->normal()));
    item.SetAttribute("textheight", Number(mtext->textHeight()));
    item.SetAttribute("rotation", Number(mtext->rotation()));
    item.SetAttribute("width", Number(mtext->width()));
    item.SetAttribute("attachment", static_cast<int>(mtext->attachment()));
    item.SetAttribute("flowdirection", static_cast<int>(mtext->flowDirection()));
    item.SetText(Utf8(mtext->contents()));
    return true;
  }
  return false;
}
