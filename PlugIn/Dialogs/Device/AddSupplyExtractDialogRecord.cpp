// The device information record, composed as text: the chosen size, and for
// the device classes that carry them the size index and the airflow elements.
#include "AddSupplyExtractDialog.h"

#include "KerloApp.h"
#include "NumberField.h"
#include "ProductRecordText.h"
#include "SculVoParams.h"
#include "TextBuilder.h"

#include <Velmo640.h>

#include <stdlib.h>

namespace {

enum { ATT_MODEL_PARAMS = 1507, MODEL_PARAMS_SIZE = 1024 };

// The product record's own model parameters, always terminated ("" when the
// record or the attribute is missing).
std::string ProductModelParams(xvdb db, const char* cls, const char* id) {
  // One byte more than the library may fill keeps the terminator.
  char params[MODEL_PARAMS_SIZE + 1] = {};
  if (db >= 0) xvfindatt(db, cls, id, ATT_MODEL_PARAMS, nullptr, params, MODEL_PARAMS_SIZE);
  return params;
}

}  // namespace

int AddSupplyExtractDialog::BuildRecord(std::string& info) const {
  info.clear();
  const NodeListData* row = SelectedRow();
  std::string symbol;
  // Without a size there is nothing to place.
  if (!ChosenRowSymbol(row, symbol)) return -1;

  std::string text;
  AppendFormat(text, "<device IHoodType=\"%d\">", TruncateToInt(HoodType));
  AppendProductElements(text, *row, symbol);
  if (DeviceClassHasSizeIndex(symbol)) AppendFormat(text, "<size_index>%d</size_index>", row->SizeIndex);
  if (DeviceClassHasAirflow(symbol)) {
    const std::string params = ProductModelParams(App ? App->GetDatabase() : -1, row->ClassId, row->ObjectId);
    AppendFormat(text, "<installation_mode>%d</installation_mode>", 0);
    AppendFormat(text, "<rotation_angle>%d</rotation_angle>", 0);
    AppendFormat(text, "<airflow_ls>%.3lf</airflow_ls>", atof(AirflowLs));
    AppendFormat(text, "<collar_length_mm>%.3lf</collar_length_mm>", GetSculVoParam(row->ModelParams, "CL"));
    AppendFormat(text, "<info>%c%d</info>", DeviceInfoLetter(symbol), DeviceDiameterValue(params.c_str()));
    AppendFormat(text, "<IDeviceID>%f</IDeviceID>", SelectedDevice);
    AppendXmlElement(text, "IAirFlow_ls", AirflowLs);
    AppendXmlElement(text, "IAirFlow_m3h", AirflowM3h);
  }
  AppendText(text, "</device>");
  info = text;
  return 0;
}
