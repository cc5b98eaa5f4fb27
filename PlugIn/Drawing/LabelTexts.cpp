#include "LabelTexts.h"

#include "DrawingTexts.h"
#include "InfoXData.h"
#include "LabelSpots.h"
#include "ObjectHolder.h"
#include "ReportException.h"
#include "StandingLabel.h"
#include "WideString.h"
#include "XData.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <windows.h>

#include <string>

namespace {

const char kStyle[] = "STANDARD";
const char kLayer[] = "Kerlo";
const double kTextHeight = 100;
const int kMiddle = 4;  // horizontal mode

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

// Links the label to the block under key. Throws a text on failure.
void Link(AcDbBlockReference* reference, const char* key, AcDbObjectId label) {
  if (SetXDataValue(reference, KERLO_XDATA_APP, key, ObjectIdToHandleText(label).c_str()) < 0)
    throw "Can't link the label to its block";
}

// Makes the label, stores its record (the label escaped) and links it to
// the block under key. Throws a text on failure.
void AddLinkedLabel(KerloApp& app, AcDbBlockReference* reference, const char* key, const LabelSpot& spot,
                    const std::string& label) {
  // Labels come in the ANSI code page; the drawing takes UTF-8.
  WideString wide(label, CP_ACP);
  AcDbObjectId text;
  AddText(&app, text, spot.point, spot.point, kTextHeight, spot.rotation, kMiddle, spot.verticalMode, wide.ToUtf8(),
          kStyle, kLayer);
  if (text.isNull()) throw "Can't add text object";

  // Made as an element, not parsed from text: the label is escaped when the
  // record is printed, and runs of blanks ("53W    53W") stay as they are.
  const ticpp::Element record("text", label);
  if (WriteXData(&app, text, record) < 0) throw "Can't store object information";
  Link(reference, key, text);
}

// Links the block to a label that stands already; 0, or -1 reported under
// "LabelFromStoredRecord".
int LinkStandingLabel(AcDbObjectId blockReference, const char* key, AcDbObjectId label) {
  try {
    ObjectHolder<AcDbObject> object;
    Link(ReferenceOf(object, blockReference), key, label);
    return 0;
  } catch (...) {
    ReportException("LabelFromStoredRecord");
    return -1;
  }
}

}  // namespace

int InsertLightText(KerloApp& app, const char* info, AcDbObjectId blockReference) {
  if (!info || !info[0] || blockReference.isNull()) return -1;
  try {
    const std::string productId = ProductId(info);
    ObjectHolder<AcDbObject> object;
    AcDbBlockReference* reference = ReferenceOf(object, blockReference);
    AddLinkedLabel(app, reference, KERLO_LIGHT_TEXT_KEY, LightLabelSpot(*reference), productId);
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
    AddLinkedLabel(app, reference, KERLO_DEVICE_TEXT_KEY, DeviceLabelSpot(*reference), label);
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
  const bool light = record.Value() == "light";
  if (!light && record.Value() != "device") return -1;
  // A copy taken with its label: the copied label is linked, not doubled.
  const AcDbObjectId standing = StandingLabel(app, blockReference);
  if (!standing.isNull())
    return LinkStandingLabel(blockReference, light ? KERLO_LIGHT_TEXT_KEY : KERLO_DEVICE_TEXT_KEY, standing);
  const std::string info = record.ToString();
  return light ? InsertLightText(app, info.c_str(), blockReference)
               : InsertDeviceText(app, info.c_str(), blockReference);
}
