// KerloApp::ImportCustomObject: a hood or a light of a project file becomes a
// custom part of the host project with its 3D geometry; an imported hood is
// counted in the usage statistics.
#include "KerloApp.h"

#include "DrawModel.h"
#include "HostAutomationClient.h"
#include "InsertStatistics.h"
#include "ItemChildren.h"
#include "Layers.h"
#include "ModelGeometryRules.h"
#include "ModelHandles.h"
#include "ReportException.h"

#include <string.h>

namespace {

const char kLayer[] = "Kerlo";
const int kLayerColour = 7;
// Custom part types beginning with it are hoods.
const char kHoodPartType[] = "Kerlo module";

bool IsHoodPartType(const char* customType) {
  return customType && strncmp(customType, kHoodPartType, sizeof kHoodPartType - 1) == 0;
}

}  // namespace

int KerloApp::ImportCustomObject(const ticpp::Element& item, std::string* partId, const char* customType) {
  if (partId) partId->clear();
  if (item.IsNull()) return -1;
  GeometryModel model;  // released on every path
  int failure = -1;
  try {
    const std::string className = ChildText(item, "wlx_class_name");
    const std::string productId = ChildText(item, "product_id");
    // The block's description, when there is one, names the part in the host.
    std::string productCode = OptionalChildText(item, "bom_info");
    if (productCode.empty()) productCode = productId;
    const std::string classId = ChildText(item, "wlx_class_id");
    const std::string familyId = ChildText(item, "family_id");
    const std::string params = ChildTextOrEmpty(item, "svdparams");

    if (DrawModel(nullptr, nullptr, nullptr, model.Get(), Database, productId.c_str(), classId.c_str(),
                  familyId.c_str(), classId.c_str(), params.c_str(), 0, 0, MODEL_PICTURE_FACES, true,
                  MODEL_VIEW_DEFAULT, 1.0, 0.0, 0.0) < 0)
      return -5;
    // A model without size or with values the host cannot hold makes no
    // part: refused before the part is asked for.
    std::string problem = GeometrySizeProblem(model.Get());
    if (problem.empty()) problem = GeometryValuesProblem(model.Get(), HOST_BINVAR_MAX_BYTES);
    if (!problem.empty()) {
      failure = -5;
      throw problem + " (" + productId + ", svdparams \"" + params + "\")";
    }
    layer_create(kLayer, kLayerColour);

    std::string id;
    if (CreateCustomPart(model.Get(), SupplySystemId, item.GetAttribute("position").c_str(),
                         item.GetAttribute("direction").c_str(), item.GetAttribute("normal").c_str(), customType,
                         productCode.c_str(), kLayer, &id) < 0)
      throw "";
    if (partId) *partId = id;
    if (IsHoodPartType(customType)) RecordHoodInsert(Statistics, familyId.c_str(), productId.c_str(), className.c_str());
    return 0;
  } catch (...) {
    ReportException("Can't import custom object");
    return failure;
  }
}
