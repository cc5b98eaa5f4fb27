#include "LabelTexts.h"

#include "DrawingTexts.h"
#include "InfoXData.h"
#include "ObjectHolder.h"
#include "ReportException.h"
#include "WideString.h"
#include "XData.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>
#include <windows.h>

#include <algorithm>
#include <string>

namespace {

const char kStyle[] = "STANDARD";
const char kLayer[] = "Kerlo";
const double kTextHeight = 100;
const double kAboveBlock = 1;       // a light's label above its block
const double kBesideBlock = 100;    // a device's label beyond half its depth
const int kMiddle = 4;              // horizontal mode
const int kVerticalMiddle = 2;
const int kVerticalBottom = 1;

std::string ProductId(const char* info) {
  ticpp::Document document;
  document.Parse(info);
  return document.FirstChildElement().FirstChildElement("product_id").GetText(false);
}

// The block reference opened for writing, or a thrown text.
AcDbBlockReference* ReferenceOf(ObjectHolder<AcDbObject>& object, AcDbObjectId id) {
  if (object.open(id, AcDb::kForWrite) != Acad::eOk) throw "Can't open block reference object for writing";
  AcDbBlockReference* reference = AcDbBlockReference::cast(object.get());
  if (!reference) throw "Can't cast to block reference object";
  return reference;
}

// Makes the label, stores its record (the label escaped) and links it to
// the block under key. Throws a text on failure.
void AddLinkedLabel(KerloApp& app, AcDbBlockReference* reference, const char* key, const AcGePoint3d& point,
                    int verticalMode, const std::string& label) {
  // Labels come in the ANSI code page; the drawing takes UTF-8.
  WideString wide(label, CP_ACP);
  AcDbObjectId text;
  AddText(&app, text, point, point, kTextHeight, reference->rotation(), kMiddle, verticalMode, wide.ToUtf8(), kStyle,
          kLayer);
  if (text.isNull()) throw "Can't add text object";

  // Made as an element, not parsed from text: the label is escaped when the
  // record is printed, and runs of blanks ("53W    53W") stay as they are.
  const ticpp::Element record("text", label);
  if (WriteXData(&app, text, record) < 0) throw "Can't store object information";
  if (SetXDataValue(reference, KERLO_XDATA_APP, key, ObjectIdToHandleText(text).c_str()) < 0)
    throw "Can't link the label to its block";
}

}  // namespace

int InsertLightText(KerloApp& app, const char* info, AcDbObjectId blockReference) {
  if (!info || !info[0] || blockReference.isNull()) return -1;
  try {
    const std::string productId = ProductId(info);
    ObjectHolder<AcDbObject> object;
    AcDbBlockReference* reference = ReferenceOf(object, blockReference);
    AcGePoint3d point = reference->position();
    AcDbExtents extents;
    double top = point.z;
    if (reference->geometricExtents(extents) == Acad::eOk) top = std::max(extents.maxPoint().z, point.z);
    point.z = top + kAboveBlock;
    AddLinkedLabel(app, reference, KERLO_LIGHT_TEXT_KEY, point, kVerticalMiddle, productId);
    return 0;
  } catch (...) {
    ReportException("InsertLightText");
    return -1;
  }
}

int InsertDeviceText(KerloApp& app, const char* info, AcDbObjectId blockReference) {
  if (!info || !info[0] || blockReference.isNull()) return -1;
  try {
    const std::string productId = ProductId(info);
    const char* label = DeviceLabelForProduct(productId.c_str());
    if (!label) return 0;
    ObjectHolder<AcDbObject> object;
    AcDbBlockReference* reference = ReferenceOf(object, blockReference);

    // The depth of the block as it stands unturned.
    const double rotation = reference->rotation();
    reference->setRotation(0);
    AcDbExtents extents;
    const bool measured = reference->geometricExtents(extents) == Acad::eOk;
    reference->setRotation(rotation);
    const double depth = measured ? extents.maxPoint().y - extents.minPoint().y : 0;
    const double distance = depth / 2 + kBesideBlock;
    const AcGePoint3d position = reference->position();
    const AcGePoint3d point(position.x - sin(rotation) * distance, position.y + cos(rotation) * distance,
                            position.z);
    AddLinkedLabel(app, reference, KERLO_DEVICE_TEXT_KEY, point, kVerticalBottom, label);
    return 0;
  } catch (...) {
    ReportException("InsertDeviceText");
    return -1;
  }
}

std::string LabelOfRecord(const ticpp::Element& record) {
  const ticpp::Element productId = record.FirstChildElement("product_id", false);
  if (productId.IsNull()) return "";
  const std::string id = productId.GetText(false);
  if (record.Value() == "light") return id;
  const char* label = record.Value() == "device" ? DeviceLabelForProduct(id.c_str()) : nullptr;
  return label ? label : "";
}

int LabelFromStoredRecord(KerloApp& app, AcDbObjectId blockReference) {
  ticpp::Element scratch("block"), record;
  if (ReadXData(&app, blockReference, &scratch, &record) != 0 || !record) return -1;
  const std::string info = record.ToString();
  if (record.Value() == "light") return InsertLightText(app, info.c_str(), blockReference);
  if (record.Value() == "device") return InsertDeviceText(app, info.c_str(), blockReference);
  return -1;
}
