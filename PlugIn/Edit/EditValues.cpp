#include "EditValues.h"

#include "KerloApp.h"

#include <ticpp.h>

#include <stdlib.h>
#include <string.h>

#include <vector>

namespace {

// A record is copied whole or not at all: a required value found missing
// halfway must not leave the KerloApp (and so the settings saved at the end
// of the command) with part of a damaged record's values. Each field's old
// bytes are kept before it is written and put back unless the copy ends.
class FieldUndo {
public:
  FieldUndo() = default;
  FieldUndo(const FieldUndo&) = delete;
  FieldUndo& operator=(const FieldUndo&) = delete;
  ~FieldUndo() {
    if (kept_) return;
    for (auto saved = saved_.rbegin(); saved != saved_.rend(); ++saved)
      memcpy(saved->field, saved->bytes.data(), saved->bytes.size());
  }
  template <class T>
  T& operator()(T& field) {
    const char* bytes = reinterpret_cast<const char*>(&field);
    saved_.push_back({&field, std::vector<char>(bytes, bytes + sizeof field)});
    return field;
  }
  void Keep() { kept_ = true; }

private:
  struct Saved {
    void* field;
    std::vector<char> bytes;
  };
  std::vector<Saved> saved_;
  bool kept_ = false;
};

const char* const kSupplyClassName = "dSupplyType";

// A text into an 8-character field: at most 7 characters and the NUL.
void CopyText(char (&field)[KERLO_DIM_SIZE], const std::string& text) {
  const size_t n = strnlen(text.c_str(), KERLO_DIM_SIZE - 1);
  memcpy(field, text.c_str(), n);
  field[n] = 0;
}

void RequiredText(const ticpp::Element& record, const char* name, char (&field)[KERLO_DIM_SIZE]) {
  std::string value;
  record.GetAttribute(name, &value);  // throws when missing
  CopyText(field, value);
}

void OptionalFlag(const ticpp::Element& record, const std::string& name, uint8_t& field) {
  int value = 0;
  if (!record.HasAttribute(name)) return;
  record.GetAttribute(name, &value);
  field = value != 0;
}

void RequiredFlag(const ticpp::Element& record, const std::string& name, uint8_t& field) {
  int value = 0;
  record.GetAttribute(name, &value);
  field = value != 0;
}

// "IHoodType": 1 a hood, 2 a ventilated ceiling. The dialogs offer nothing
// for any other kind, so a record of another kind is refused like a damaged one.
float HoodType(const ticpp::Element& record) {
  float type = 1;
  if (record.HasAttribute("IHoodType")) record.GetAttribute("IHoodType", &type);
  if (type != 1 && type != 2)
    throw "IHoodType \"" + record.GetAttribute("IHoodType") + "\" is neither a hood (1) nor a ventilated ceiling (2)";
  return type;
}

// A child's text read as a number; throws when the child is missing.
float ChildNumber(const ticpp::Element& record, const char* name) {
  return static_cast<float>(atof(record.FirstChildElement(name).GetText(false).c_str()));
}

struct SideFields {
  const char* name;
  uint8_t KerloApp::*visible;
  uint8_t KerloApp::*coverBoard;
  char (KerloApp::*starting)[KERLO_DIM_SIZE];
  char (KerloApp::*length)[KERLO_DIM_SIZE];
  char (KerloApp::*width)[KERLO_DIM_SIZE];
};

const SideFields kSides[] = {
    {"North", &KerloApp::VisibleNorth, &KerloApp::VisibleCoverBoardNorth, &KerloApp::StartingNorth_mm,
     &KerloApp::LengthNorth_mm, &KerloApp::WidthNorth_mm},
    {"South", &KerloApp::VisibleSouth, &KerloApp::VisibleCoverBoardSouth, &KerloApp::StartingSouth_mm,
     &KerloApp::LengthSouth_mm, &KerloApp::WidthSouth_mm},
    {"West", &KerloApp::VisibleWest, &KerloApp::VisibleCoverBoardWest, &KerloApp::StartingWest_mm,
     &KerloApp::LengthWest_mm, &KerloApp::WidthWest_mm},
    {"East", &KerloApp::VisibleEast, &KerloApp::VisibleCoverBoardEast, &KerloApp::StartingEast_mm,
     &KerloApp::LengthEast_mm, &KerloApp::WidthEast_mm},
};

}  // namespace

void CopyHoodValues(const ticpp::Element& hood, KerloApp& app) {
  FieldUndo undo;
  RequiredText(hood, "HoodLength_mm", undo(app.HoodLength_mm));
  RequiredText(hood, "HoodWidth_mm", undo(app.HoodWidth_mm));
  RequiredText(hood, "HoodIHeight_mm", undo(app.HoodIHeight_mm));
  RequiredText(hood, "HoodHeightOfTop_mm", undo(app.HoodHeightOfTop_mm));
  RequiredText(hood, "HoodHeightOfBottom_mm", undo(app.HoodHeightOfBottom_mm));
  CopyText(undo(app.IHeightCoverBoard_mm),
           hood.HasAttribute("IHeightCoverBoard_mm") ? hood.GetAttribute("IHeightCoverBoard_mm") : "0");
  undo(app.IHoodType) = HoodType(hood);
  hood.GetAttribute("IHoodID", &undo(app.IHoodID));
  int indentation = 0;
  hood.GetAttribute("Indentation", &indentation);
  undo(app.Indentation) = static_cast<unsigned>(indentation);
  OptionalFlag(hood, "VisibleLogo", undo(app.VisibleLogo));
  for (const SideFields& side : kSides) {
    const std::string name = side.name;
    RequiredFlag(hood, "Visible" + name, undo(app.*side.visible));
    OptionalFlag(hood, "VisibleCoverBoard" + name, undo(app.*side.coverBoard));
    RequiredText(hood, ("Starting" + name + "_mm").c_str(), undo(app.*side.starting));
    RequiredText(hood, ("Length" + name + "_mm").c_str(), undo(app.*side.length));
    RequiredText(hood, ("Width" + name + "_mm").c_str(), undo(app.*side.width));
  }
  undo.Keep();
}

int CopyDeviceValues(const ticpp::Element& device, KerloApp& app) {
  const int kind = DeviceKindOfRecord(device);
  FieldUndo undo;
  undo(app.IHoodType) = HoodType(device);
  undo(app.IDeviceID) = ChildNumber(device, "IDeviceID");
  CopyText(undo(app.IAirFlow_ls), device.FirstChildElement("IAirFlow_ls").GetText(false));
  CopyText(undo(app.IAirFlow_m3h), device.FirstChildElement("IAirFlow_m3h").GetText(false));
  undo.Keep();
  return kind;
}

void CopyLightValues(const ticpp::Element& light, KerloApp& app) {
  FieldUndo undo;
  undo(app.IHoodType) = HoodType(light);
  undo(app.ILightID) = ChildNumber(light, "ILightID");
  undo(app.IInstallationID) = ChildNumber(light, "IInstallationID");
  undo.Keep();
}

int DeviceKindOfRecord(const ticpp::Element& device) {
  return device.FirstChildElement("wlx_class_name").GetText(false) == kSupplyClassName ? 0 : 1;
}
