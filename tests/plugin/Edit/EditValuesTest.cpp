// A placed product's record copied into the KerloApp before its dialog runs
// again: every value to its field, optional values that keep the field or take
// their default, required ones whose absence throws, texts cut to the fields,
// and the device dialog's kind from the record's class.
#include "EditValues.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"

#include <gtest/gtest.h>
#include <ticpp.h>

#include <stdlib.h>
#include <string.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

// Attribute name to its text, as a hood record stores them.
typedef std::map<std::string, std::string> Attributes;

// A hood record as the hood dialog writes it; each side's values differ.
Attributes Hood() {
  Attributes hood = {{"HoodLength_mm", "2400"},        {"HoodWidth_mm", "1200"},       {"HoodIHeight_mm", "555"},
                     {"HoodHeightOfTop_mm", "2100"},   {"HoodHeightOfBottom_mm", "1245"},
                     {"IHeightCoverBoard_mm", "300"},  {"IHoodType", "2"},             {"IHoodID", "3"},
                     {"VisibleLogo", "0"},             {"Indentation", "4"}};
  // Per-side values follow the side's index, so a value copied to the wrong side shows: North (i =
  // 0) gets Visible 0, VisibleCoverBoard 1 and 100, 200, 300, while South (i = 1) gets 1, 0 and
  // 101, 201, 301.
  const char* sides[] = {"North", "South", "West", "East"};
  for (int i = 0; i < 4; ++i) {
    const std::string side = sides[i];
    hood["Visible" + side] = i % 2 ? "1" : "0";
    hood["VisibleCoverBoard" + side] = i % 2 ? "0" : "1";
    hood["Starting" + side + "_mm"] = std::to_string(100 + i);
    hood["Length" + side + "_mm"] = std::to_string(200 + i);
    hood["Width" + side + "_mm"] = std::to_string(300 + i);
  }
  return hood;
}

class EditValuesTest : public testing::Test {
 protected:
  // A fresh KerloApp for each test keeps fields from carrying over; env is declared before app, so
  // it is built before it and destroyed after it.
  void SetUp() override { app.reset(new KerloApp); }

  // Parses the XML text and returns its root element, which the copy functions read as the record.
  static ticpp::Element Record(const std::string& xml) {
    ticpp::Document document;
    document.Parse(xml);
    return document.FirstChildElement();  // keeps its tree
  }
  // Builds a hood element carrying each attribute, the record form that CopyHoodValues reads.
  static ticpp::Element HoodRecord(const Attributes& attributes) {
    ticpp::Element hood("hood");
    for (const auto& a : attributes) hood.SetAttribute(a.first, a.second);
    return hood;
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

// A supply device record of hood type 2 with its class name, an id written as a decimal and both
// airflows; kLight is a light record of the same type.
const char kDevice[] =
    "<device IHoodType=\"2\"><wlx_class_name>dSupplyType</wlx_class_name><IDeviceID>8.000000</IDeviceID>"
    "<IAirFlow_ls>400</IAirFlow_ls><IAirFlow_m3h>1440.00</IAirFlow_m3h></device>";
const char kLight[] =
    "<light IHoodType=\"2\"><ILightID>3.000000</ILightID><IInstallationID>2.000000</IInstallationID></light>";

// Erases the child's whole element, tags included: for "IDeviceID" the span ends after the
// 12-character closing tag, 9 name characters plus 3 for "</" and ">". The child must occur in the
// text.
std::string Without(std::string xml, const std::string& child) {
  const size_t begin = xml.find("<" + child + ">");
  const size_t end = xml.find("</" + child + ">");
  return xml.erase(begin, end + child.size() + 3 - begin);
}

}  // namespace

// Every attribute reaches its field, texts as written and numbers converted, with each side's
// values landing on that side.
TEST_F(EditValuesTest, AHoodRecordFillsEveryField) {
  CopyHoodValues(HoodRecord(Hood()), *app);
  EXPECT_STREQ(app->HoodLength_mm, "2400");
  EXPECT_STREQ(app->HoodWidth_mm, "1200");
  EXPECT_STREQ(app->HoodIHeight_mm, "555");
  EXPECT_STREQ(app->HoodHeightOfTop_mm, "2100");
  EXPECT_STREQ(app->HoodHeightOfBottom_mm, "1245");
  EXPECT_STREQ(app->IHeightCoverBoard_mm, "300");
  EXPECT_EQ(app->IHoodType, 2);
  EXPECT_EQ(app->IHoodID, 3);
  EXPECT_EQ(app->VisibleLogo, 0);
  EXPECT_EQ(app->Indentation, 4u);
  EXPECT_EQ(app->VisibleNorth, 0);
  EXPECT_EQ(app->VisibleCoverBoardNorth, 1);
  EXPECT_STREQ(app->StartingNorth_mm, "100");
  EXPECT_EQ(app->VisibleSouth, 1);
  EXPECT_EQ(app->VisibleCoverBoardSouth, 0);
  EXPECT_STREQ(app->LengthSouth_mm, "201");
  EXPECT_EQ(app->VisibleWest, 0);
  EXPECT_STREQ(app->WidthWest_mm, "302");
  EXPECT_EQ(app->VisibleCoverBoardEast, 0);
  EXPECT_STREQ(app->StartingEast_mm, "103");
  EXPECT_STREQ(app->LengthEast_mm, "203");
  EXPECT_STREQ(app->WidthEast_mm, "303");
}

// A missing IHeightCoverBoard_mm or IHoodType resets the field to "0" or 1, while a missing
// VisibleLogo or side cover-board flag leaves the value already in the field.
TEST_F(EditValuesTest, MissingOptionalHoodValuesKeepTheFieldOrTakeTheirDefault) {
  Attributes hood = Hood();
  for (const char* name : {"IHeightCoverBoard_mm", "IHoodType", "VisibleLogo", "VisibleCoverBoardWest"})
    hood.erase(name);
  app->IHoodType = 2;
  strcpy(app->IHeightCoverBoard_mm, "450");
  app->VisibleLogo = 1;
  app->VisibleCoverBoardWest = 0;  // as read from the settings
  CopyHoodValues(HoodRecord(hood), *app);
  EXPECT_STREQ(app->IHeightCoverBoard_mm, "0");
  EXPECT_EQ(app->IHoodType, 1);
  EXPECT_EQ(app->VisibleLogo, 1);
  EXPECT_EQ(app->VisibleCoverBoardWest, 0);
}

// Each of these attributes is required: dropping any one of them makes CopyHoodValues throw a
// ticpp::Exception.
TEST_F(EditValuesTest, AMissingRequiredHoodValueThrows) {
  for (const char* name : {"HoodLength_mm", "HoodWidth_mm", "HoodIHeight_mm", "HoodHeightOfTop_mm",
                           "HoodHeightOfBottom_mm", "IHoodID", "Indentation", "VisibleNorth", "VisibleEast",
                           "StartingSouth_mm", "LengthWest_mm", "WidthEast_mm"}) {
    Attributes hood = Hood();
    hood.erase(name);
    EXPECT_THROW(CopyHoodValues(HoodRecord(hood), *app), ticpp::Exception) << name;
  }
}

// A damaged record must not leave part of its values behind: the settings are
// saved at the end of the command, also after a failed edit.
TEST_F(EditValuesTest, ARecordMissingARequiredValueChangesNoField) {
  Attributes before = Hood();
  before["HoodLength_mm"] = "1800";
  before["IHoodType"] = "1";
  before["StartingNorth_mm"] = "42";
  CopyHoodValues(HoodRecord(before), *app);
  CopyDeviceValues(Record(kDevice), *app);
  CopyLightValues(Record(kLight), *app);
  // Joins a sample of hood, device and light fields into one string, so a partial write by any
  // copy changes it.
  const KerloApp& a = *app;
  auto fieldsNow = [&] {
    return std::string(a.HoodLength_mm) + "|" + a.StartingNorth_mm + "|" + a.LengthEast_mm + "|" + a.IAirFlow_ls +
           "|" + std::to_string(a.IHoodType) + "|" + std::to_string(a.IDeviceID) + "|" +
           std::to_string(a.ILightID) + "|" + std::to_string(a.VisibleLogo) + "|" + std::to_string(a.Indentation);
  };
  const std::string fieldsBefore = fieldsNow();

  Attributes hood = Hood();  // differs from "before" in every field checked
  hood["VisibleLogo"] = "1";
  hood.erase("WidthEast_mm");  // the last value read
  EXPECT_THROW(CopyHoodValues(HoodRecord(hood), *app), ticpp::Exception);
  EXPECT_EQ(fieldsNow(), fieldsBefore);

  // The device id digit becomes 9 and the last child is removed, so a copy that wrote fields
  // before failing would show the new id.
  const std::string device = std::string(kDevice).replace(std::string(kDevice).find(">8.000000<") + 1, 1, "9");
  EXPECT_THROW(CopyDeviceValues(Record(Without(device, "IAirFlow_m3h")), *app), ticpp::Exception);
  EXPECT_EQ(fieldsNow(), fieldsBefore);

  // Likewise, the light id becomes 7 and the light's last child is dropped.
  const std::string light = std::string(kLight).replace(std::string(kLight).find(">3.000000<") + 1, 1, "7");
  EXPECT_THROW(CopyLightValues(Record(Without(light, "IInstallationID")), *app), ticpp::Exception);
  EXPECT_EQ(fieldsNow(), fieldsBefore);
}

// Texts longer than their fields are cut, here to seven characters: "123456789" keeps "1234567",
// and the airflow "1234.56789" keeps "1234.56".
TEST_F(EditValuesTest, TextsAreCutToTheFields) {
  Attributes hood = Hood();
  hood["HoodLength_mm"] = "123456789";
  hood["IHeightCoverBoard_mm"] = "98765432";
  CopyHoodValues(HoodRecord(hood), *app);
  EXPECT_STREQ(app->HoodLength_mm, "1234567");
  EXPECT_STREQ(app->IHeightCoverBoard_mm, "9876543");

  // Replaces the three characters of 400 that follow the '>'.
  const std::string longAirflow = std::string(kDevice).replace(std::string(kDevice).find(">400<") + 1, 3, "1234.56789");
  CopyDeviceValues(Record(longAirflow), *app);
  EXPECT_STREQ(app->IAirFlow_ls, "1234.56");
}

// The id text 8.000000 becomes the integer 8, while the airflows are kept as the texts written.
TEST_F(EditValuesTest, ADeviceRecordFillsItsFields) {
  CopyDeviceValues(Record(kDevice), *app);
  EXPECT_EQ(app->IHoodType, 2);
  EXPECT_EQ(app->IDeviceID, 8);
  EXPECT_STREQ(app->IAirFlow_ls, "400");
  EXPECT_STREQ(app->IAirFlow_m3h, "1440.00");

  app->IHoodType = 2;
  // Joins "<device" to the text from the first '>' on, giving the same record without the
  // IHoodType attribute.
  CopyDeviceValues(Record("<device" + std::string(kDevice).substr(std::string(kDevice).find('>'))), *app);
  EXPECT_EQ(app->IHoodType, 1) << "a record without a hood type is for a hood";
  for (const char* child : {"IDeviceID", "IAirFlow_ls", "IAirFlow_m3h"})
    EXPECT_THROW(CopyDeviceValues(Record(Without(kDevice, child)), *app), ticpp::Exception) << child;
}

// The settings saved at the end of the command must not carry any value of a
// device record that lacks one of its required children, the class included.
TEST_F(EditValuesTest, ADeviceRecordMissingAnyRequiredChildChangesNoField) {
  // These starting values differ from kDevice's, so any field written before a throw is seen; the
  // class name is a required child too.
  app->IHoodType = 1;
  app->IDeviceID = 5;
  strcpy(app->IAirFlow_ls, "80");
  strcpy(app->IAirFlow_m3h, "288.000");
  for (const char* child : {"wlx_class_name", "IDeviceID", "IAirFlow_ls", "IAirFlow_m3h"}) {
    EXPECT_THROW(CopyDeviceValues(Record(Without(kDevice, child)), *app), ticpp::Exception) << child;
    EXPECT_EQ(app->IHoodType, 1) << child;
    EXPECT_EQ(app->IDeviceID, 5) << child;
    EXPECT_STREQ(app->IAirFlow_ls, "80") << child;
    EXPECT_STREQ(app->IAirFlow_m3h, "288.000") << child;
  }
}

// CopyDeviceValues returns the same kind that DeviceKindOfRecord gives: 0 for dSupplyType and 1
// for dExtractType, which replaces the 11 characters of dSupplyType.
TEST_F(EditValuesTest, TheDeviceClassChoosesTheDialogKind) {
  EXPECT_EQ(CopyDeviceValues(Record(kDevice), *app), 0);
  EXPECT_EQ(DeviceKindOfRecord(Record(kDevice)), 0);
  const std::string extract = std::string(kDevice).replace(std::string(kDevice).find("dSupplyType"), 11, "dExtractType");
  EXPECT_EQ(DeviceKindOfRecord(Record(extract)), 1);
  EXPECT_EQ(CopyDeviceValues(Record(extract), *app), 1);
  EXPECT_THROW(DeviceKindOfRecord(Record(Without(kDevice, "wlx_class_name"))), ticpp::Exception);
}

// A light record sets the hood type and converts both ids from their decimal texts; a missing id
// throws.
TEST_F(EditValuesTest, ALightRecordFillsItsFields) {
  CopyLightValues(Record(kLight), *app);
  EXPECT_EQ(app->IHoodType, 2);
  EXPECT_EQ(app->ILightID, 3);
  EXPECT_EQ(app->IInstallationID, 2);
  for (const char* child : {"ILightID", "IInstallationID"})
    EXPECT_THROW(CopyLightValues(Record(Without(kLight, child)), *app), ticpp::Exception) << child;
}

// Only a hood (1) and a ventilated ceiling (2) have dialogs that can take the
// record; any other kind is refused with a message and changes no field.
TEST_F(EditValuesTest, AnUnknownHoodTypeIsRefusedAndChangesNoField) {
  const std::string device = kDevice, light = kLight;
  // The refused values include whole numbers other than 1 and 2 and fractions close to them;
  // 2.0001 is refused although 2.0 is accepted below.
  for (const char* type : {"3", "0", "-1", "1.5", "2.0001"}) {
    const std::string attribute = std::string("IHoodType=\"") + type + "\"";
    Attributes hood = Hood();
    hood["IHoodType"] = type;
    // replace(8, 13, ...) swaps the 13-character IHoodType="2" that follows the 8 characters of
    // "<device "; for the light it begins after the 7 characters of "<light ".
    struct Case {
      const char* kind;
      std::function<void()> copy;
    } cases[] = {
        {"hood", [&] { CopyHoodValues(HoodRecord(hood), *app); }},
        {"device", [&] { CopyDeviceValues(Record(std::string(device).replace(8, 13, attribute)), *app); }},
        {"light", [&] { CopyLightValues(Record(std::string(light).replace(7, 13, attribute)), *app); }},
    };
    for (const Case& c : cases) {
      app->IHoodType = 1;
      app->ILightID = 0;
      strcpy(app->HoodLength_mm, "1000");
      strcpy(app->IAirFlow_ls, "50");
      // The refusal is thrown as a std::string that names the value, IHoodType "3" for example; a
      // copy that returns normally is a failure, and an exception of another type fails the test.
      try {
        c.copy();
        ADD_FAILURE() << c.kind << " with IHoodType " << type << " was taken";
      } catch (const std::string& message) {
        EXPECT_NE(message.find(std::string("IHoodType \"") + type + "\""), std::string::npos) << message;
      }
      // Fields set before the copy must survive the refusal for every kind of record.
      EXPECT_EQ(app->IHoodType, 1) << c.kind << " " << type;
      EXPECT_EQ(app->ILightID, 0) << c.kind << " " << type;
      EXPECT_STREQ(app->HoodLength_mm, "1000") << c.kind << " " << type;
      EXPECT_STREQ(app->IAirFlow_ls, "50") << c.kind << " " << type;
    }
  }
  // Accepted types, where the text "2.0" gives the same 2 as "2".
  for (const char* type : {"1", "2", "2.0"}) {
    Attributes hood = Hood();
    hood["IHoodType"] = type;
    CopyHoodValues(HoodRecord(hood), *app);
    EXPECT_EQ(app->IHoodType, atof(type)) << type;
  }
}
