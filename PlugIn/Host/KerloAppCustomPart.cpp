// KerloApp::CreateCustomPart and SetLinetypeDefinitions: a hood or a light
// becomes a custom part of the host project, its geometry model sent as
// binary variable 1.
#include "KerloApp.h"

#include "HostBinaryVariable.h"
#include "HostOperation.h"
#include "HostRequests.h"
#include "ModelGeometryRules.h"
#include "ReportException.h"

#include <Formek640.h>

namespace {

const int kGeometryVariable = 1;
const char kGeometrySourcePath[] = "/Part/Geometry/Source[0]/fk_model/binvar";
const char kLinetypePath[] = "/Part/Geometry/Linetypedef[0]";

}  // namespace

int KerloApp::CreateCustomPart(const fk_model* model, int systemId, const char* position, const char* direction,
                               const char* normal, const char* customType, const char* productCode,
                               const char* layer, std::string* partId) {
  if (partId) partId->clear();
  if (!model) return -1;
  try {
    HostClient client;
    RequireRequestVersion(*client);
    // The part is asked for only with geometry the host can take: a part
    // must never stay in the host without its geometry.
    const std::string geometryProblem = GeometryValuesProblem(model, HOST_BINVAR_MAX_BYTES);
    if (!geometryProblem.empty()) throw geometryProblem;
    const int size = model->count * (int)sizeof(fk_model_item);
    std::string request = CustomPartRequest(systemId, position, direction, normal, customType, productCode, layer);
    std::string id;
    if (client->SendPartRequest(request.c_str(), id) != 0) throw client->GetLastMessage();
    RequirePartId(id);
    if (partId) *partId = id;

    HostBinaryVariable geometry(*client, kGeometryVariable);
    if (geometry.Alloc(size) != 0) throw client->GetLastMessage();
    if (client->SendBinVarData(kGeometryVariable, model->items, size) != 0) throw client->GetLastMessage();
    if (client->SetDoubleValue(id.c_str(), kGeometrySourcePath, (double)kGeometryVariable) != 0)
      throw client->GetLastMessage();
    if (geometry.Free() != 0) throw client->GetLastMessage();

    SetLinetypeDefinitions(id.c_str());  // reports its own failure
    return 0;
  } catch (...) {
    ReportException("Can't create custom object");
    return -1;
  }
}

int KerloApp::SetLinetypeDefinitions(const char* partId) {
  try {
    HostClient client;
    RequireRequestVersion(*client);
    std::string value = LinetypeDefinitions();
    if (client->SetStringValue(partId, kLinetypePath, value.c_str()) != 0) throw client->GetLastMessage();
    return 0;
  } catch (...) {
    ReportException("Can't set line type definitions to part");
    return -1;
  }
}
