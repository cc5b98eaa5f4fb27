// Editing a placed product: the user picks a block of the plug-in, its record
// fills the KerloApp, its dialog runs from those values, and the block is
// rebuilt in place from the dialog's new record. A light or device gets a new
// label in place of the old one (the linked one, or a copied one on its own
// spot); a light that hangs in a ventilated ceiling keeps its height.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "EditValues.h"
#include "EditedLightHeight.h"
#include "InfoXData.h"
#include "LabelTexts.h"
#include "ObjectHolder.h"
#include "OldLabel.h"
#include "Picking.h"
#include "ReportException.h"
#include "ShowAddHoodDialog.h"
#include "ShowAddLightDialog.h"
#include "ShowAddSupplyExtractDialog.h"
#include "XData.h"

#include <acad/AcDbEntities.h>
#include <acad/AcRx.h>
#include <ticpp.h>

#include <string>

namespace {

const char* const kNotOurs = "Selected object is not a Kerlo's object.\n";
// Link values are handle texts of up to 16 digits; read them whole.
enum { LINK_VALUE_SIZE = 64 };

// What the picked object is, read before it is closed.
struct PickedProduct {
  AcDbObjectId id;
  ticpp::Element record;  // null when the object is not the plug-in's
  std::string labelLink;  // the block's link to its label, "" when none
};

bool ReadPicked(KerloApp* app, ticpp::Element& scratch, PickedProduct& picked) {
  ObjectHolder<AcDbEntity> entity(entity_pick_one("\nKerlo: Select Kerlo object:", AcDb::kForRead));
  if (!entity) return false;
  picked.id = entity->objectId();
  // Only a block reference can be rebuilt: a text or anything else that
  // carries a product's record is not taken, before anything is made.
  if (!AcDbBlockReference::cast(entity.get())) return true;
  ticpp::Element record;
  if (ReadXData(app, picked.id, &scratch, &record) == 0 && record) picked.record = record;
  const std::string kind = picked.record ? picked.record.Value() : "";
  const char* key = kind == "light" ? KERLO_LIGHT_TEXT_KEY : kind == "device" ? KERLO_DEVICE_TEXT_KEY : nullptr;
  if (key) {
    char link[LINK_VALUE_SIZE] = "";
    if (GetXDataValue(entity.get(), KERLO_XDATA_APP, key, link, sizeof link) >= 0) picked.labelLink = link;
  }
  return true;
}

// Rebuilds the block from the dialog's record; a failure was reported by the
// insertion and ends the edit with an empty text.
void Rebuild(KerloApp& app, const std::string& info, AcDbObjectId& id) {
  if (app.InsertBlockFromZVD(info.c_str(), id) < 0) throw "";
}

}  // namespace

int KerloApp::EditObject() {
  try {
    for (;;) {
      ticpp::Element scratch("block");
      PickedProduct picked;
      if (!ReadPicked(this, scratch, picked)) return 0;
      const std::string kind = picked.record ? picked.record.Value() : "";
      std::string info;
      if (kind == "hood") {
        CopyHoodValues(picked.record, *this);
        if (ShowAddHoodDialog(adsw_acadMainWnd(), this, &info) < 0) return 0;
        Rebuild(*this, info, picked.id);
        return 0;
      }
      if (kind == "device" || kind == "light") {
        const bool light = kind == "light";
        const std::string oldLabel = LabelOfRecord(picked.record);
        if (light) {
          CopyLightValues(picked.record, *this);
          if (ShowAddLightDialog(adsw_acadMainWnd(), this, &info) < 0) return 0;
          if (SetEditedLightHeight(*this, picked.record, info) < 0) return 0;
        } else {
          const int deviceKind = CopyDeviceValues(picked.record, *this);
          if (ShowAddSupplyExtractDialog(adsw_acadMainWnd(), this, deviceKind, &info) < 0) return 0;
        }
        // Found before the rebuild, while the block stands as it was labelled.
        picked.labelLink = LabelToReplace(this, picked.id, oldLabel, picked.labelLink);
        Rebuild(*this, info, picked.id);
        if (!picked.labelLink.empty()) DeleteOldLabel(this, picked.id, oldLabel, picked.labelLink.c_str());
        const int labelled = light ? InsertLightText(*this, info.c_str(), picked.id)
                                   : InsertDeviceText(*this, info.c_str(), picked.id);
        if (labelled < 0) throw "";
        return 0;
      }
      AcadPrintf("%s", kNotOurs);
    }
  } catch (...) {
    ReportException("KerloEdit");
    return -1;
  }
}
