// Label texts of placed lights and devices: a single-line text beside the
// block (a light's product id; for a device a lamp-power label chosen from its
// product id, none for other models). The label carries its own "text"
// record, and the block reference keeps the label's handle under
// "LightTextH" or "DeviceTextH", so that an edit can find and replace it.
#pragma once

#include <acad/AcDbObject.h>

#include <string>

class KerloApp;
namespace ticpp {
class Element;
}

#define KERLO_LIGHT_TEXT_KEY "LightTextH"
#define KERLO_DEVICE_TEXT_KEY "DeviceTextH"

// Labels the light block with its product id above the block. 0 labelled and
// linked; -1 for a null or empty record or a null id, or a failed step
// (reported under "InsertLightText").
int InsertLightText(KerloApp& app, const char* info, AcDbObjectId blockReference);

// Labels the device block beside it, turned with the block, when a label rule
// matches its product id. 0 labelled and linked, or no rule matched; -1 as
// for a light (reported under "InsertDeviceText").
int InsertDeviceText(KerloApp& app, const char* info, AcDbObjectId blockReference);

// The label of the first rule whose prefix begins the product id (case
// matters); NULL when none does.
const char* DeviceLabelForProduct(const char* productId);

// The label the plug-in gives the product of record: a light's product id,
// a device's label by the rules; "" for a device no rule matches, a record
// of another kind or one without "product_id".
std::string LabelOfRecord(const ticpp::Element& record);

// Labels the placed light or device block after the record stored on it, as
// its insertion did. 0 labelled (or a device no rule matches); -1 when the
// block holds no light or device record, or the label failed (reported).
int LabelFromStoredRecord(KerloApp& app, AcDbObjectId blockReference);
