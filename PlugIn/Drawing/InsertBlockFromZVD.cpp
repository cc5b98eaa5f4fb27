// Product block insertion: the geometry model of the product a record names,
// written as a new block "Kerlo<n>" on layer "Kerlo", placed by the user (or
// swapped into an existing reference), with the record stored on the reference.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "BlockBuilder.h"
#include "DrawModel.h"
#include "InfoXData.h"
#include "Layers.h"
#include "ModelHandles.h"
#include "ObjectHolder.h"
#include "ReportException.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>

namespace {

const char kLayer[] = "Kerlo";
const char kBlockPrefix[] = "Kerlo";
const char kSupplyDeviceClass[] = "ASD";
const char kAdjustHeight[] = "AdjustHeight_mm";

// A supply device's model stands a quarter turn from the others.
const double kQuarterTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

std::string ChildText(const ticpp::Element& record, const char* name) {
  return record.FirstChildElement(name).GetText(false);  // a missing child throws
}

std::string OptionalChildText(const ticpp::Element& record, const char* name) {
  ticpp::Element child = record.FirstChildElement(name, false);
  return child.IsNull() ? std::string() : child.GetText(false);
}

// A number typed into a record or a setting; 0 when it is none.
double FiniteNumber(const char* text) {
  double value = text ? atof(text) : 0.0;
  return isfinite(value) ? value : 0.0;
}

void StoreRecord(KerloApp* app, AcDbObjectId reference, const ticpp::Element& record) {
  if (WriteXData(app, reference, record) < 0) throw "Can't store object information";
}

}  // namespace

int KerloApp::InsertBlockFromZVD(const char* info, AcDbObjectId& blockReference) {
  if (!info) return -1;
  try {
    std::unique_ptr<GeometryModel> model(new GeometryModel);
    if (Database < 0) throw "Can't open project database";

    ticpp::Document document;
    document.Parse(info);
    ticpp::Element record = document.FirstChildElement();
    const std::string classId = ChildText(record, "wlx_class_id");
    const std::string familyId = ChildText(record, "family_id");
    const std::string productId = ChildText(record, "product_id");
    const std::string params = OptionalChildText(record, "svdparams");

    if (DrawModel(nullptr, nullptr, nullptr, model->Get(), Database, productId.c_str(), classId.c_str(),
                  familyId.c_str(), nullptr, params.empty() ? nullptr : params.c_str(), 0, 0,
                  MODEL_PICTURE_FACES, true, MODEL_VIEW_DEFAULT, 1.0, 0.0, 0.0) < 0)
      throw "Cannot create fk_model";
    // Measures the model cannot be built with leave it without geometry: an
    // empty block is not placed, and nothing is stored.
    if (model->Get()->count <= 0) throw "Cannot create block";

    double adjustHeight = 0;
    if (classId == kSupplyDeviceClass) {
      fk_model_trans_to_cs(model->Get(), kQuarterTurn);
      if (record.HasAttribute(kAdjustHeight)) {
        adjustHeight = FiniteNumber(record.GetAttribute(kAdjustHeight).c_str());
        record.RemoveAttribute(kAdjustHeight);
      }
    }

    // An edit's reference is opened before anything is made, so that a
    // target that is no block reference, or cannot be written, leaves no
    // block definition behind.
    ObjectHolder<AcDbObject> edited;
    AcDbBlockReference* editedReference = nullptr;
    if (!blockReference.isNull()) {
      if (edited.open(blockReference, AcDb::kForWrite) != Acad::eOk)
        throw "Can't open block reference object for writing";
      editedReference = AcDbBlockReference::cast(edited.get());
      if (!editedReference) throw "Can't cast to block reference object";
    }

    layer_create(kLayer, 7);
    char blockName[sizeof kBlockPrefix + BLOCK_FREE_NAME_DIGITS];  // sizeof counts the NUL
    if (block_get_free_blkname(kBlockPrefix, blockName) != 0) throw "Cannot find free blockname";
    AcDbObjectId block = block_build_from_a2d(blockName, kLayer, kLayer, kLayer, kLayer, model->Get());
    model.reset();
    if (block.isNull()) throw "Cannot create block";

    if (blockReference.isNull()) {
      AcadPrintf("Insert product %s\n", productId.c_str());
      AcDbObjectId placed = block_insertblockref(blockName, kLayer, true, AcGePoint3d::kOrigin, true, 0.0, 1.0);
      if (placed.isNull()) return 0;  // the user cancelled INSERT
      blockReference = placed;
      {
        ObjectHolder<AcDbObject> object(placed, AcDb::kForWrite);
        if (!object) throw "Can't open block reference object for writing";
        if (AcDbBlockReference* reference = AcDbBlockReference::cast(object.get())) {
          double z = trunc(adjustHeight) != 0 ? adjustHeight : FiniteNumber(std::string(HoodHeightOfTop_mm, strnlen(HoodHeightOfTop_mm, KERLO_DIM_SIZE)).c_str());
          AcGePoint3d position = reference->position();
          position.z = z;
          reference->setPosition(position);
        }
      }
      record.SetAttribute("id", productId);
      StoreRecord(this, placed, record);
    } else {
      editedReference->setBlockTableRecord(block);
      edited.close();
      StoreRecord(this, blockReference, record);
    }
    return 0;
  } catch (...) {
    ReportException("InsertBlockFromZVD");
    return -1;
  }
}
