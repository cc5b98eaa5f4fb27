// What the items of an imported block become, decided without the host: a
// device's user code, host part type, system and direction; the package's
// owner and part list; the values of texts; a hood's usage event; the duct
// device request; the line an import that a block stopped ends with.
#include "BlockPackage.h"
#include "DeviceRules.h"
#include "HostRequests.h"
#include "ImportStopped.h"
#include "InsertStatistics.h"
#include "TextItemValues.h"

#include <Formek640.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Each case gives the expected code for a class name and family id: "KRL", then a letter chosen by
// the exact class name, then the family id with '*' and ' ' turned into '_', cut to nine
// characters in all. For example, "dSupplyType" with "AB*C D" gives "KRL" + "S" + "AB_C_", which
// reaches nine, so " D" is dropped.
TEST(DeviceRules, UserCodes) {
  struct Case {
    const char* className;
    const char* familyId;
    const char* code;
  };
  const Case cases[] = {
      {"dSupplyType", "AB*C D", "KRLSAB_C_"},  // nine characters: stops there
      {"dOutdoorType", "XY", "KRLXY"},
      {"dExtractType", "E-*", "KRLEE-_"},
      {"dExhaustType", "LONGFAMILY", "KRLLONGFA"},  // no letter for exhaust: six more characters
      {"dSupplyTypeX", "AB", "KRLAB"},               // the letter only for the exact class
      {"dSupplyType", "", "KRLS"},
      {"dSupplyType", "  **", "KRLS____"},
      {"dExtractType", "ABCDEFGHIJ", "KRLEABCDE"},
      {nullptr, nullptr, "KRL"},
  };
  for (const Case& c : cases) {
    // The class name is printed with a failure so that the row can be found; a null name prints as
    // "NULL".
    EXPECT_EQ(DeviceUserCode(c.className, c.familyId), c.code) << (c.className ? c.className : "NULL");
    // The nine-character limit is checked for every row, including the null row, which must still
    // give "KRL".
    EXPECT_LE(DeviceUserCode(c.className, c.familyId).size(), 9u);
  }
}

// A class is found when its name begins with a known class name, so "dSupplyTypeRound" is a supply
// device while "dSupply", being shorter, is not. Outdoor devices belong to the supply system and
// extract devices to the exhaust system.
TEST(DeviceRules, ClassesByTheBeginningOfTheirName) {
  struct Case {
    const char* className;
    const char* define;  // NULL: no device class
    DeviceSystem system;
  };
  const Case cases[] = {
      {"dSupplyType", "VNTPART_SUPPLY", DEVICE_SUPPLY_SYSTEM},
      {"dExhaustType", "VNTPART_EXHAUST", DEVICE_EXHAUST_SYSTEM},
      {"dOutdoorType", "VNTPART_OUTDOOR", DEVICE_SUPPLY_SYSTEM},
      {"dExtractType", "VNTPART_EXTRACT", DEVICE_EXHAUST_SYSTEM},
      {"dSupplyTypeRound", "VNTPART_SUPPLY", DEVICE_SUPPLY_SYSTEM},
      {"dSilencerType", nullptr, DEVICE_SUPPLY_SYSTEM},
      {"dSupply", nullptr, DEVICE_SUPPLY_SYSTEM},
      {"", nullptr, DEVICE_SUPPLY_SYSTEM},
      {nullptr, nullptr, DEVICE_SUPPLY_SYSTEM},
  };
  for (const Case& c : cases) {
    const char* name = c.className ? c.className : "NULL";
    const DeviceClass* found = FindDeviceClass(c.className);
    // Rows without a define expect no class at all, so they are not checked for a system.
    if (!c.define) {
      EXPECT_EQ(found, nullptr) << name;
      continue;
    }
    // ASSERT stops this test at the first missing class, before found is dereferenced.
    ASSERT_NE(found, nullptr) << name;
    EXPECT_STREQ(found->define, c.define) << name;
    EXPECT_EQ(found->system, c.system) << name;
  }
}

// A supply device's direction is turned from east (1,0,0) to (0,1,0). Every other class, including
// the longer "dSupplyTypeX", gets the input back unchanged, which EXPECT_EQ checks exactly.
TEST(DeviceRules, OnlyASupplyDeviceIsTurnedAQuarterTurn) {
  const fk_vector east = {1, 0, 0};
  fk_vector out = {};
  DevicePartDirection("dSupplyType", east, out);
  EXPECT_NEAR(out.x, 0, 1e-12);
  EXPECT_NEAR(out.y, 1, 1e-12);
  EXPECT_NEAR(out.z, 0, 1e-12);
  const fk_vector tilted = {0.5, -0.25, 2};
  for (const char* other : {"dExtractType", "dSupplyTypeX", "dOutdoorType"}) {
    DevicePartDirection(other, tilted, out);
    EXPECT_EQ(out.x, 0.5) << other;
    EXPECT_EQ(out.y, -0.25) << other;
    EXPECT_EQ(out.z, 2) << other;
  }
}

// The parts a block's items make, in order: id and whether it is a hood.
std::pair<std::string, std::string> Package(const std::vector<std::pair<const char*, bool>>& parts) {
  // Each call builds a new package, so the parts of one case never carry over into the next.
  BlockPackage package;
  for (const auto& part : parts) package.AddPart(part.first, part.second);
  return {package.Owner(), package.PartList()};
}

// The owner is the last hood added, or the first part if there is no hood. The part list is every
// part after the first, joined by spaces, whether that part is a hood or not. For example, light
// P1 then hood P2 gives owner P2 and list "P2".
TEST(BlockPackage, OwnerAndPartList) {
  using Parts = std::vector<std::pair<const char*, bool>>;
  struct Case {
    const char* name;
    Parts parts;
    const char* owner;
    const char* list;
  };
  const Case cases[] = {
      {"hood, then two lights", {{"P1", true}, {"P2", false}, {"P3", false}}, "P1", "P2 P3"},
      {"light, then hood", {{"P1", false}, {"P2", true}}, "P2", "P2"},
      {"one device", {{"P1", false}}, "P1", ""},
      {"devices only", {{"P1", false}, {"P2", false}, {"P3", false}}, "P1", "P2 P3"},
      {"two hoods: the last owns", {{"P1", true}, {"P2", false}, {"P3", true}}, "P3", "P2 P3"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Package(c.parts), std::make_pair(std::string(c.owner), std::string(c.list))) << c.name;
  }
  // A package is empty until its first AddPart call, and one part of either kind is enough to make
  // it non-empty.
  BlockPackage none;
  EXPECT_FALSE(none.HasParts());
  none.AddPart("P9", false);
  EXPECT_TRUE(none.HasParts());
}

// A text is read only when the whole text is an integer in range. Horizontal mode keeps 0 to 5 and
// otherwise becomes 4, attachment keeps 1 to 9 and otherwise becomes 1, and flow direction keeps 1
// to 5 and otherwise becomes 5. Trailing characters, a fraction, an overflowing value or an empty
// text all give the default.
TEST(TextItemValues, EnumerationsOutsideAutoCADsRangeTakeThePluginsOwn) {
  struct Case {
    const char* text;
    int horizontal, attachment, flow;
  };
  const Case cases[] = {
      {"0", 0, 1, 5},  {"1", 1, 1, 1},   {"4", 4, 4, 4},    {"5", 5, 5, 5},    {"6", 4, 6, 5},
      {"9", 4, 9, 5},  {"10", 4, 1, 5},  {"-1", 4, 1, 5},   {"", 4, 1, 5},     {"abc", 4, 1, 5},
      {"2x", 4, 1, 5}, {"2.5", 4, 1, 5}, {"99999999999999999999", 4, 1, 5}, {"-2147483648", 4, 1, 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadHorizontalMode(c.text), c.horizontal) << '"' << c.text << '"';
    EXPECT_EQ(ReadAttachment(c.text), c.attachment) << '"' << c.text << '"';
    EXPECT_EQ(ReadFlowDirection(c.text), c.flow) << '"' << c.text << '"';
  }
}

// Coordinates are read in order until the first one that is not a number, and any coordinates not
// read are 0. So "7 x 9" gives (7,0,0) and "10 20" gives (10,20,0).
TEST(TextItemValues, PointsAndNumbers) {
  struct Case {
    const char* text;
    double x, y, z;
  };
  const Case cases[] = {{"1.5 -2 3e2", 1.5, -2, 300}, {"10 20", 10, 20, 0}, {"", 0, 0, 0}, {"7 x 9", 7, 0, 0}};
  for (const Case& c : cases) {
    TextTriple t = ReadTriple(c.text);
    EXPECT_EQ(t.x, c.x) << c.text;
    EXPECT_EQ(t.y, c.y) << c.text;
    EXPECT_EQ(t.z, c.z) << c.text;
  }
  EXPECT_EQ(ReadNumber("2.5"), 2.5);
  // ReadNumber takes the leading number and ignores the rest of the text, so a unit suffix does
  // not make it 0. Only text with no leading number gives 0.
  EXPECT_EQ(ReadNumber("250mm"), 250);
  EXPECT_EQ(ReadNumber(""), 0);
  EXPECT_EQ(ReadNumber("abc"), 0);
}

TEST(InsertStatistics, AHoodsEventInItsThirteenFields) {
  // The family and product texts contain '&', '<' and '"' so that escaping can be seen in the
  // fields they fill.
  PluginStat stat = HoodInsertStat("1.3", "AutoCAD 2025", "HMI-*&<", "HMI-1500 \"A\"", "dHoodType");
  const std::vector<std::string> fields = {
      stat.PluginName,  stat.PluginVersion, stat.PluginVendor,    stat.PluginId,    stat.Manufacturer,
      stat.ProductFamily, stat.ProductCode, stat.HostApplication, stat.HostProduct, stat.Discipline,
      stat.ProductClass, stat.ProductType,  stat.Action};
  // All thirteen fields are compared at once in their order. Family and product come out escaped
  // for XML, and the host application is only the first word of the host product.
  EXPECT_EQ(fields, (std::vector<std::string>{"Kerlo Tarnvik plugin", "1.3", "Kerlo",
                                              "3f6b2c1e-8d47-4a95-b0e2-5c19d7a4f863", "Kerlo", "HMI-*&amp;&lt;",
                                              "HMI-1500 &quot;A&quot;", "AutoCAD", "AutoCAD 2025", "Ventilation",
                                              "dHoodType", "kitchenHood", "Insert"}));
}

TEST(InsertStatistics, ThePluginIdIsALowerCaseGuid) {
  // The id must be 36 characters long, with a dash at positions 8, 13, 18 and 23 and a lowercase
  // hexadecimal digit everywhere else.
  const std::string id = KERLO_STATISTICS_PLUGIN_ID;
  ASSERT_EQ(id.size(), 36u);
  for (size_t i = 0; i < id.size(); ++i) {
    if (i == 8 || i == 13 || i == 18 || i == 23)
      EXPECT_EQ(id[i], '-') << i;
    else
      EXPECT_NE(std::string("0123456789abcdef").find(id[i]), std::string::npos) << i;
  }
}

TEST(InsertStatistics, TheHostProductIsNarrowedToLowBytes) {
  // Each wide character keeps only its low byte, so U+0141 becomes 0x41 ('A'). A null text gives
  // an empty string.
  EXPECT_EQ(HostProductText(L"AutoCAD \x00E9\x0141"), std::string("AutoCAD \xE9\x41"));
  EXPECT_EQ(HostProductText(nullptr), "");
}

// Every field except the direction is given as finished text. The direction is numbers, zero apart
// from y.
DuctDeviceValues Supply() {
  DuctDeviceValues d = {};
  d.wlxClassName = "dSupplyType";
  d.userCode = "KRLSCDR-_";
  d.familyId = "CDR-*";
  d.productId = "CDR-160";
  d.define = "VNTPART_SUPPLY";
  d.systemId = 3;
  d.position = "10.00000 20.00000 2350.00000";
  d.direction[1] = 1;
  d.normal = "0.00000 0.00000 1.00000";
  d.rotationAngle = "0";
  d.collarLength = "50.000";
  d.airflowLs = "60.000";
  return d;
}

// The expected string fixes the element order. Only the direction is formatted by the request,
// with six decimals; the other values are copied as given.
TEST(DuctDeviceRequest, InItsOrder) {
  EXPECT_EQ(DuctDeviceRequest(Supply()),
            "<CreatePart><ZVDClass><Name>dSupplyType</Name></ZVDClass><Usercode>KRLSCDR-_</Usercode>"
            "<Productfamilykey>CDR-*</Productfamilykey><Productkey>CDR-160</Productkey><Part>"
            "<Type><Define>VNTPART_SUPPLY</Define></Type><System><ID>3</ID></System>"
            "<Position><WCS>10.00000 20.00000 2350.00000</WCS></Position>"
            "<Direction><WCS>0.000000 1.000000 0.000000</WCS></Direction>"
            "<Normal><WCS>0.00000 0.00000 1.00000</WCS></Normal><GrilleAngle>0</GrilleAngle>"
            "<CollarLength>50.000</CollarLength><qv_set><ls>60.000</ls></qv_set></Part></CreatePart>");
}

// '&', '<', '>', '"' and '\'' are escaped, while '%' is copied as it is, so the values are never
// used as a format. A null collar length leaves out the whole CollarLength element.
TEST(DuctDeviceRequest, ValuesAreEscapedAndNeverFormats) {
  DuctDeviceValues d = Supply();
  d.familyId = "A&B";
  d.productId = "<%s%n>";
  d.position = "1 2 3\"";
  d.rotationAngle = "'90'";
  d.collarLength = nullptr;
  d.airflowLs = "100%";
  const std::string request = DuctDeviceRequest(d);
  EXPECT_NE(request.find("<Productfamilykey>A&amp;B</Productfamilykey><Productkey>&lt;%s%n&gt;</Productkey>"),
            std::string::npos);
  EXPECT_NE(request.find("<Position><WCS>1 2 3&quot;</WCS></Position>"), std::string::npos);
  EXPECT_NE(request.find("<GrilleAngle>&apos;90&apos;</GrilleAngle><qv_set><ls>100%</ls></qv_set>"),
            std::string::npos);
  EXPECT_EQ(request.find("CollarLength"), std::string::npos);
}

// How far an import got when a block stopped it: the stopping block, the
// blocks in all, why, and the blocks imported before it.
TEST(ImportStopped, TheLineSaysWhereAndWhy) {
  struct Case {
    int at, blocks, imported;
    ImportStop why;
    const char* line;
  };
  const Case cases[] = {
      {2, 6, 1, IMPORT_STOP_FAILED, "Import stopped at block 2 of 6 (it failed): 1 of 6 blocks imported."},
      {3, 6, 2, IMPORT_STOP_CANCELLED, "Import stopped at block 3 of 6 (cancelled): 2 of 6 blocks imported."},
      {1, 1, 0, IMPORT_STOP_CANCELLED, "Import stopped at block 1 of 1 (cancelled): 0 of 1 blocks imported."},
      {400, 400, 399, IMPORT_STOP_FAILED,
       "Import stopped at block 400 of 400 (it failed): 399 of 400 blocks imported."},
  };
  // The block that stopped the import and the block total are both numbers counted from 1; the
  // imported count is passed separately.
  for (const Case& c : cases) EXPECT_EQ(ImportStoppedText(c.at, c.blocks, c.imported, c.why), c.line);
}

}  // namespace
