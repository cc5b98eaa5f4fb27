// Copying a placed product's record into the KerloApp, so that its dialog
// starts from the product's own values. A required value that is missing
// throws (TiCPP's exception) and leaves every field as it was before the
// copy; an optional one that is missing leaves the field as it was, or takes
// its default where there is one. An "IHoodType" other than 1 (hood) or 2
// (ventilated ceiling) throws a text the same way.
#pragma once

namespace ticpp {
class Element;
}
class KerloApp;

void CopyHoodValues(const ticpp::Element& hood, KerloApp& app);
// The device's dialog kind (DeviceKindOfRecord): the class is read with the
// other required values, before any field is written.
int CopyDeviceValues(const ticpp::Element& device, KerloApp& app);
void CopyLightValues(const ticpp::Element& light, KerloApp& app);

// The device dialog's kind for a device record: 0 supply ("dSupplyType"),
// 1 extract (any other class). Throws when "wlx_class_name" is missing.
int DeviceKindOfRecord(const ticpp::Element& device);
