// The hood information record: the chosen product and the dialog's values as
// one "hood" element, printed without indentation or line breaks.
#include "AddHoodDialog.h"

#include "NumberField.h"
#include "ProductRecordText.h"
#include "TextBuilder.h"

#include <ticpp.h>

#include <string.h>

namespace {

// Any nonzero flag is written as "1".
const char* Flag(char flag) { return flag ? "1" : "0"; }

// The attribute names are built from the side name, for example "StartingNorth_mm". A side's Depth
// goes out as Length and its Length as Width, following the app's naming used in HoodValues.cpp.
void SetSide(ticpp::Element& hood, const char* name, const HoodSide& side) {
  const std::string n = name;
  hood.SetAttribute("Visible" + n, Flag(side.Visible));
  hood.SetAttribute("VisibleCoverBoard" + n, Flag(side.CoverBoard));
  hood.SetAttribute("Starting" + n + "_mm", side.Starting);
  hood.SetAttribute("Length" + n + "_mm", side.Depth);
  hood.SetAttribute("Width" + n + "_mm", side.Length);
}

}  // namespace

// The text is composed first, then parsed into a TinyXML document so the measures can be added as
// attributes of the root, and then printed.
int AddHoodDialog::BuildRecord(std::string& info) const {
  info.clear();
  const NodeListData* row = SelectedRow();
  std::string symbol;
  // Without a product there is nothing to place.
  if (!ChosenRowSymbol(row, symbol)) return -1;

  std::string text = "<hood>";
  AppendProductElements(text, *row, symbol);
  AppendXmlElement(text, "svdparams", ModelParams);
  AppendXmlElement(text, "info", row->ObjectId);
  AppendText(text, "</hood>");

  ticpp::Document document;
  // Text that TinyXML cannot read makes Parse throw ticpp::Exception, which reaches the caller.
  document.Parse(text);
  // The text starts with "<hood>", so the first child element is the hood element.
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
  // Written as an integer: an Indentation of 2.7 becomes 2.
  hood.SetAttribute("Indentation", TruncateToInt(v.Indentation));
  SetSide(hood, "North", v.North);
  SetSide(hood, "South", v.South);
  SetSide(hood, "West", v.West);
  SetSide(hood, "East", v.East);
  info = document.ToString();
  return 0;
}
