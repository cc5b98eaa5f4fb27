// KerloApp::ImportDuctDevice: a supply, exhaust, outdoor or extract device of
// a project file becomes a duct device part of the host project, in the
// block's supply or exhaust system as its class says.
#include "KerloApp.h"

#include "AcadPrintf.h"
#include "DeviceRules.h"
#include "HostOperation.h"
#include "HostRequests.h"
#include "ItemChildren.h"
#include "ReportException.h"
#include "TextItemValues.h"

#include <Formek640.h>

#include <stdlib.h>

// Builds a duct device request from the item's class, attributes and children and sends it to the
// host. On success it fills partId and returns 0. A null item returns -1 without a report, and any
// other failure is reported and returns -1 with partId left empty.
int KerloApp::ImportDuctDevice(const ticpp::Element& item, std::string* partId) {
  if (partId) partId->clear();
  if (item.IsNull()) return -1;
  try {
    HostClient client;
    RequireRequestVersion(*client);

    const std::string className = ChildText(item, "wlx_class_name");
    // The class gives both the host's part type and the system to join, so an unknown class stops
    // here before anything is sent.
    const DeviceClass* deviceClass = FindDeviceClass(className.c_str());
    if (!deviceClass) throw "Unknown device class " + className;

    // Only the direction is parsed, so that a supply device's can be turned; position and normal
    // go into the request as their texts.
    const TextTriple read = ReadTriple(item.GetAttribute("direction"));
    const fk_vector direction = {read.x, read.y, read.z};
    fk_vector partDirection;
    DevicePartDirection(className.c_str(), direction, partDirection);

    // ImportBlock sets user_code just before this call; ChildText throws on a missing or empty
    // child, and the catch reports it.
    const std::string userCode = ChildText(item, "user_code");
    const std::string familyId = ChildText(item, "family_id");
    const std::string productId = ChildText(item, "product_id");
    const std::string rotation = ChildText(item, "rotation_angle");
    const std::string collar = ChildText(item, "collar_length_mm");
    const std::string airflow = ChildText(item, "airflow_ls");
    const std::string position = item.GetAttribute("position");
    const std::string normal = item.GetAttribute("normal");

    // Zero-initialised so unset fields are null; the set text fields point into the strings above,
    // which outlive the request's building.
    DuctDeviceValues device = {};
    device.wlxClassName = className.c_str();
    device.userCode = userCode.c_str();
    device.familyId = familyId.c_str();
    device.productId = productId.c_str();
    device.define = deviceClass->define;
    device.systemId = deviceClass->system == DEVICE_SUPPLY_SYSTEM ? SupplySystemId : ExhaustSystemId;
    device.position = position.c_str();
    device.direction[0] = partDirection.x;
    device.direction[1] = partDirection.y;
    device.direction[2] = partDirection.z;
    device.normal = normal.c_str();
    device.rotationAngle = rotation.c_str();
    // A collar length that is zero, negative or not a number leaves the field null: "0" or "abc"
    // give atof 0, while "120" passes as "120".
    device.collarLength = atof(collar.c_str()) > 0 ? collar.c_str() : nullptr;
    device.airflowLs = airflow.c_str();
    const std::string request = DuctDeviceRequest(device);

    std::string id;
    if (client->SendPartRequest(request.c_str(), id) != 0) {
      // The rejected request is printed to the command line before the host's message is thrown.
      AcadPrintf("\n%s\n", request.c_str());
      throw client->GetLastMessage();
    }
    RequirePartId(id);
    if (partId) *partId = id;
    return 0;
  } catch (...) {
    ReportException("Can't import duct device");
    return -1;
  }
}
