// The light information record, composed as text: the chosen light, its
// height parameter, the row index and the mounting.
#include "AddLightDialog.h"

#include "LightValueRules.h"
#include "NumberField.h"
#include "ProductRecordText.h"
#include "TextBuilder.h"

int AddLightDialog::BuildRecord(std::string& info) const {
  info.clear();
  const NodeListData* row = SelectedRow();
  std::string symbol;
  // Without a light there is nothing to place.
  if (!ChosenRowSymbol(row, symbol)) return -1;

  std::string text;
  AppendFormat(text, "<light IHoodType=\"%d\">", TruncateToInt(HoodType));
  AppendProductElements(text, *row, symbol);
  AppendXmlElement(text, "svdparams", LightHeightParams(HoodType, Mounting).c_str());
  AppendFormat(text, "<ILightID>%f</ILightID>", SelectedLight);
  AppendFormat(text, "<IInstallationID>%f</IInstallationID>", Mounting);
  AppendText(text, "</light>");
  info = text;
  return 0;
}
