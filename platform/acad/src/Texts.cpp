// Single-line and multi-line texts.
#include "acstubInternal.h"

#include <math.h>

namespace {
using acstub::CopyText;

// New texts take the drawing's STANDARD style, as AutoCAD's take its current one.
AcDbObjectId DefaultStyle() {
  // Gives a null id when there is no working database or its text style table has no STANDARD
  // record.
  AcDbDatabase* db = acstub::WorkingDb();
  return db ? acstub::FindRecord(db->textStyleTableId(), L"STANDARD") : AcDbObjectId::kNull;
}
}  // namespace

// Each generated setter refuses unless the object is open for write, and otherwise stores the
// value as given, with no range check.
#define ACSTUB_TEXT_SETTER(CLASS, FN, TYPE, MEMBER) \
  Acad::ErrorStatus CLASS::FN(TYPE value) {         \
    if (!writable()) return Acad::eNotOpenForWrite; \
    MEMBER = value;                                 \
    return Acad::eOk;                               \
  }

// ---- Text --------------------------------------------------------------------------
AcDbText::AcDbText()
    : normal_(AcGeVector3d::kZAxis), hmode_(AcDb::kTextLeft), vmode_(AcDb::kTextBase), rotation_(0), height_(0),
      widthFactor_(1), style_(DefaultStyle()), text_(CopyText(L"")) {}

// A null style falls back to STANDARD, and a null text becomes an empty string through CopyText.
AcDbText::AcDbText(const AcGePoint3d& position, const ACHAR* text, AcDbObjectId style, double height, double rotation)
    : position_(position), normal_(AcGeVector3d::kZAxis), hmode_(AcDb::kTextLeft), vmode_(AcDb::kTextBase),
      rotation_(rotation), height_(height), widthFactor_(1), style_(style.isNull() ? DefaultStyle() : style),
      text_(CopyText(text)) {}

// text_ is set only from CopyText, here and in setTextString, so it is released with delete[].
AcDbText::~AcDbText() { delete[] text_; }
// The entity keeps ownership of the pointer; the next setTextString or the destructor frees it.
const ACHAR* AcDbText::textString() const { return text_; }

ACSTUB_TEXT_SETTER(AcDbText, setPosition, const AcGePoint3d&, position_)
ACSTUB_TEXT_SETTER(AcDbText, setAlignmentPoint, const AcGePoint3d&, alignment_)
ACSTUB_TEXT_SETTER(AcDbText, setHorizontalMode, AcDb::TextHorzMode, hmode_)
ACSTUB_TEXT_SETTER(AcDbText, setVerticalMode, AcDb::TextVertMode, vmode_)
ACSTUB_TEXT_SETTER(AcDbText, setRotation, double, rotation_)
ACSTUB_TEXT_SETTER(AcDbText, setHeight, double, height_)
ACSTUB_TEXT_SETTER(AcDbText, setWidthFactor, double, widthFactor_)
ACSTUB_TEXT_SETTER(AcDbText, setTextStyle, AcDbObjectId, style_)

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& n) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // A zero vector has no direction to normalize, so it is refused and the stored normal keeps unit
  // length.
  if (n.length() == 0) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setTextString(const ACHAR* text) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // Unlike the constructor, this setter refuses a null string instead of making it empty.
  if (!text) return Acad::eInvalidInput;
  delete[] text_;
  text_ = CopyText(text);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  // Only the transformed position is added, so a text counts as one point, without its height or
  // width.
  ext.addPoint(m.transform(position_));
  return Acad::eOk;
}

// ---- MText -------------------------------------------------------------------------
AcDbMText::AcDbMText()
    : direction_(AcGeVector3d::kXAxis), normal_(AcGeVector3d::kZAxis), height_(0), width_(0), attachment_(kTopLeft),
      flow_(kByStyle), style_(DefaultStyle()), contents_(CopyText(L"")) {}

// contents_ is set only from CopyText, in the constructor and in setContents, so delete[] matches
// it.
AcDbMText::~AcDbMText() { delete[] contents_; }
const ACHAR* AcDbMText::contents() const { return contents_; }

Acad::ErrorStatus AcDbMText::setContents(const ACHAR* text) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // As in AcDbText, a null string is refused.
  if (!text) return Acad::eInvalidInput;
  delete[] contents_;
  contents_ = CopyText(text);
  return Acad::eOk;
}

ACSTUB_TEXT_SETTER(AcDbMText, setTextStyle, AcDbObjectId, style_)
ACSTUB_TEXT_SETTER(AcDbMText, setTextHeight, double, height_)
ACSTUB_TEXT_SETTER(AcDbMText, setWidth, double, width_)
ACSTUB_TEXT_SETTER(AcDbMText, setAttachment, AttachmentPoint, attachment_)
ACSTUB_TEXT_SETTER(AcDbMText, setFlowDirection, FlowDirection, flow_)
ACSTUB_TEXT_SETTER(AcDbMText, setLocation, const AcGePoint3d&, location_)

// The rotation is the direction's angle in the plane of the normal.
double AcDbMText::rotation() const {
  // Builds axes in the plane of the normal, with ax from acstubArbitraryXAxis and ay as normal ×
  // ax, and takes atan2 of the direction's projections on them. With ax (1,0,0) and ay (0,1,0), a
  // direction of (0,1,0) gives pi/2.
  AcGeVector3d ax = acstubArbitraryXAxis(normal_);
  AcGeVector3d ay = normal_.crossProduct(ax);
  return atan2(direction_.dotProduct(ay), direction_.dotProduct(ax));
}

Acad::ErrorStatus AcDbMText::setRotation(double angle) {
  if (!writable()) return Acad::eNotOpenForWrite;
  AcGeVector3d ax = acstubArbitraryXAxis(normal_);
  AcGeVector3d ay = normal_.crossProduct(ax);
  // The inverse of rotation(): the new direction lies in the normal's plane and is measured from
  // the same ax and ay.
  direction_ = ax * cos(angle) + ay * sin(angle);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setDirection(const AcGeVector3d& d) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (d.length() == 0) return Acad::eInvalidInput;
  // The direction is normalized but not projected into the normal's plane; rotation() reads only
  // its in-plane part.
  direction_ = d.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& n) {
  if (!writable()) return Acad::eNotOpenForWrite;
  if (n.length() == 0) return Acad::eInvalidInput;
  // The direction is not recomputed, so rotation() afterwards is measured against the axes of the
  // new normal.
  normal_ = n.normal();
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  // As for AcDbText, only the transformed location is added.
  ext.addPoint(m.transform(location_));
  return Acad::eOk;
}
