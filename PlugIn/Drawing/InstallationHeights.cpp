/*
 * Parses the record text into a document, reads the hood kind and mounting from it, and for a
 * ventilated-ceiling product asks the user, again and again, for a hood block whose stored "hood"
 * record is of the same kind. The height found is written back into the element tree, and the
 * whole document is printed back into info. The device path adds an attribute; the light path
 * rewrites the "HI" parameter of "svdparams" through a fixed buffer. Any thrown failure is
 * reported and ends in 0, with info left as it was.
 */
#include "InstallationHeights.h"

#include "AcadPrintf.h"
#include "InfoXData.h"
#include "Picking.h"
#include "ObjectHolder.h"
#include "ReportException.h"
#include "SculVoParams.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

namespace {

const int kVentilatedCeiling = 2;
// Compared with "IInstallationID", while kVentilatedCeiling is compared with "IHoodType".
const int kRecessed = 1;
const char kAdjustHeight[] = "AdjustHeight_mm";
const char kHeightParam[] = "HI";
// The parameter text is worked on in a buffer of this size.
const int kParamsSize = 512;

// What the insertion needs of the picked hood.
struct PickedHood {
  std::string innerHeight;  // "HoodIHeight_mm" as stored
  bool isReference = false;
  double z = 0;  // the reference's position
};

std::string AttributeOr(const ticpp::Element& element, const char* name, const char* fallback) {
  return element.HasAttribute(name) ? element.GetAttribute(name) : std::string(fallback);
}

// A record without "IHoodType" counts as kind 1, so it never matches kind 2; text that is no
// number gives 0.
int HoodTypeOf(const ticpp::Element& element) { return atoi(AttributeOr(element, "IHoodType", "1").c_str()); }

// A light's mounting; a missing "IInstallationID" throws.
int MountingOf(const ticpp::Element& light) {
  return atoi(light.FirstChildElement("IInstallationID").GetText(false).c_str());
}

// A hood of the kind whose inner height, when plainHeight is asked for, is a
// plain number.
bool IsCeilingHood(KerloApp& app, AcDbObjectId id, int hoodType, bool plainHeight, PickedHood& hood) {
  ticpp::Element parent("block"), record;
  // Only a block whose stored record reads without error and is a "hood" element can match.
  if (ReadXData(&app, id, &parent, &record) != 0 || record.Value() != "hood") return false;
  if (HoodTypeOf(record) != hoodType) return false;
  // A hood without the attribute gets "", which IsPlainNumber refuses, so such a hood fails
  // whenever plainHeight is asked for.
  hood.innerHeight = AttributeOr(record, "HoodIHeight_mm", "");
  return !plainHeight || IsPlainNumber(hood.innerHeight);
}

// Lets the user pick the hood until it is one, or nothing is picked (false).
// The picked object is closed on every path.
bool PickCeilingHood(KerloApp& app, int hoodType, bool plainHeight, PickedHood& hood) {
  for (;;) {
    // The holder closes the picked entity at the end of each turn of the loop, and on the return
    // as well.
    ObjectHolder<AcDbEntity> picked(entity_pick_one(KERLO_PICK_CEILING_PROMPT, AcDb::kForRead));
    if (!picked) return false;
    if (IsCeilingHood(app, picked->objectId(), hoodType, plainHeight, hood)) {
      // A matching hood that is no block reference still counts, but isReference stays false and z
      // stays 0.
      if (AcDbBlockReference* reference = AcDbBlockReference::cast(picked.get())) {
        hood.isReference = true;
        hood.z = reference->position().z;
      }
      return true;
    }
    AcadPrintf("%s", KERLO_NOT_A_CEILING_HOOD);
  }
}

// The returned element points into document, so the caller must keep document alive while it uses
// the element.
ticpp::Element ParseRecord(ticpp::Document& document, const std::string& info) {
  document.Parse(info);
  return document.FirstChildElement();
}

}  // namespace

// For example "-12.5", "5." and ".5" pass, while "", "+", ".", "1.2.3" and "1e3" fail.
bool IsPlainNumber(const std::string& text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  bool digit = false, point = false;
  for (; i < text.size(); ++i) {
    if (isdigit(static_cast<unsigned char>(text[i]))) {
      digit = true;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      return false;
    }
  }
  return digit;
}

int AdjustSupplyDeviceInstallationHeightPosition(KerloApp& app, std::string& info) {
  try {
    ticpp::Document document;
    ticpp::Element record = ParseRecord(document, info);
    if (record.Value() != "device") return -1;
    // A device of another class returns 0 with info untouched, because it never reaches the
    // reprint.
    if (record.FirstChildElement("wlx_class_name").GetText(false) != "dSupplyType") return 0;
    if (HoodTypeOf(record) != kVentilatedCeiling) return 0;

    PickedHood hood;
    if (!PickCeilingHood(app, kVentilatedCeiling, false, hood)) return -1;
    // For example a hood at Z 2700 with inner height "300" gives 2400; an inner height that is no
    // number counts as 0.
    if (hood.isReference) record.SetAttribute(kAdjustHeight, hood.z - atof(hood.innerHeight.c_str()));
    // This also runs when the hood is no reference, so the record is reprinted without the
    // attribute.
    info = document.ToString();
    return 0;
  } catch (...) {
    ReportException("AdjustSupplyDeviceInstallationHeightPosition");
    return 0;
  }
}

bool HangsFromVentilatedCeiling(const ticpp::Element& light) {
  return HoodTypeOf(light) == kVentilatedCeiling && MountingOf(light) != kRecessed;
}

int AdjustLightInstallationHeightPosition(KerloApp& app, std::string& info, const char* keptHeight) {
  try {
    ticpp::Document document;
    ticpp::Element record = ParseRecord(document, info);
    if (record.Value() != "light") return -1;
    const int hoodType = HoodTypeOf(record);
    const int mounting = MountingOf(record);
    // Without the "false" argument a missing "svdparams" throws, and the light path ends in a
    // reported 0.
    ticpp::Element paramsChild = record.FirstChildElement("svdparams");

    char params[kParamsSize] = "";
    // The last byte stays zero from the initialisation, so longer parameter text is cut to 511
    // characters and stays terminated.
    strncpy(params, paramsChild.GetText(false).c_str(), kParamsSize - 1);
    std::string height;
    // The order matters: a recessed ceiling light takes "0" without a pick, and a kept height is
    // tried before a pick is asked for.
    if (hoodType == kVentilatedCeiling && mounting == kRecessed) {
      height = "0";
    } else if (hoodType == kVentilatedCeiling && keptHeight && IsPlainNumber(keptHeight)) {
      height = keptHeight;
    } else if (hoodType == kVentilatedCeiling) {
      PickedHood hood;
      if (!PickCeilingHood(app, hoodType, true, hood)) return -1;
      height = hood.innerHeight;
    } else {
      height = mounting == kRecessed ? "60" : "180";
    }
    SetSculVoParam(params, kParamsSize, kHeightParam, height.c_str());
    paramsChild.SetText(std::string(params));
    info = document.ToString();
    return 0;
  } catch (...) {
    ReportException("AdjustLightInstallationHeightPosition");
    return 0;
  }
}
