// The hood information record: the chosen product and the dialog's values as
// one "hood" element, printed without indentation or line breaks.
#include "AddHoodDialog.h"

#include "KerloPaths.h"
#include "NumberField.h"
#include "TextBuilder.h"
#include "VelmoHandles.h"

#include <Velmo640.h>
#include <ticpp.h>

#include <string.h>

namespace {

// The class symbol from the data dictionary beside the plug-in module, at most
// 24 characters ("" for an unknown class); false when the dictionary does not open.
bool ReadClassSymbol(const char* dictionaryPath, const char* classId, std::string& symbol) {
  DictionaryHandle dictionary(wlx_opendatabase(dictionaryPath, 1, 0));
  if (!dictionary) return false;
  char text[256] = "";
  wlx_classIDtosymbol(dictionary.Get(), classId, text);
  text[WLX_SYMBOL_LEN] = 0;
  symbol = text;
  return true;
}

void AppendElement(std::string& out, const char* name, const char* value) {
  AppendFormat(out, "<%s>", name);
  AppendText(out, FormatXmlEscaped("%s", value).c_str());
  AppendFormat(out, "</%s>", name);
}

const char* Flag(char flag) { return flag ? "1" : "0"; }

void SetSide(ticpp::Element& hood, const char* name, const HoodSide& side) {
  const std::string n = name;
  hood.SetAttribute("Visible" + n, Flag(side.Visible));
  hood.SetAttribute("VisibleCoverBoard" + n, Flag(side.CoverBoard));
  hood.SetAttribute("Starting" + n + "_mm", side.Starting);
  hood.SetAttribute("Length" + n + "_mm", side.Depth);
  hood.SetAttribute("Width" + n + "_mm", side.Length);
}

}  // namespace

int AddHoodDialog::BuildRecord(std::string& info) const {
  info.clear();
  const NodeListData* row = SelectedRow();
  // Without a product there is nothing to place.
  if (!row || !row->ObjectId[0]) return -1;

  char dictionaryPath[KERLO_PATH_SIZE];
  if (!JoinPath(dictionaryPath, sizeof dictionaryPath, KerloModuleFolder().c_str(), KERLO_DICTIONARY)) return -1;
  std::string symbol;
  if (!ReadClassSymbol(dictionaryPath, row->ClassId, symbol)) return -1;

  std::string text = "<hood>";
  AppendElement(text, "wlx_class_id", row->ClassId);
  AppendElement(text, "wlx_class_name", symbol.c_str());
  AppendElement(text, "family_id", row->FamilyId);
  AppendElement(text, "product_id", row->ObjectId);
  AppendElement(text, "svdparams", ModelParams);
  AppendElement(text, "info", row->ObjectId);
  AppendText(text, "</hood>");

  ticpp::Document document;
  document.Parse(text);
  ticpp::Element hood = document.FirstChildElement();
  const HoodValues& v = Values;
  hood.SetAttribute("HoodLength_mm", v.HoodLength);
  hood.SetAttribute("HoodWidth_mm", v.HoodWidth);
  hood.SetAttribute("HoodIHeight_mm", v.HoodHeight);
  hood.SetAttribute("HoodHeightOfTop_mm", v.HeightOfTop);
  hood.SetAttribute("HoodHeightOfBottom_mm", v.HeightOfBottom);
  hood.SetAttribute("IHeightCoverBoard_mm", v.CoverBoardHeight);
  hood.SetAttribute("IHoodType", v.HoodType);
  hood.SetAttribute("IHoodID", v.SelectedHood);
  hood.SetAttribute("VisibleLogo", Flag(v.ShowLogo));
  hood.SetAttribute("Indentation", TruncateToInt(v.Indentation));
  SetSide(hood, "North", v.North);
  SetSide(hood, "South", v.South);
  SetSide(hood, "West", v.West);
  SetSide(hood, "East", v.East);
  info = document.ToString();
  return 0;
}
