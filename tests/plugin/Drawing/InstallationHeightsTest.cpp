// Heights against a ventilated ceiling: which records ask for a pick, the
// hood the user must pick (wrong picks are told and asked again), the height
// written into the record, a cancelled pick, and the picked object closed on
// every path.
#include "DrawingBlocks.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "InfoXData.h"
#include "InstallationHeights.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "LightRecords.h"

#include <ticpp.h>

#include <memory>
#include <string>

namespace {

// A device record whose class name and IHoodType decide whether a ceiling pick is asked for.
std::string Supply(const char* className, int hoodType) {
  return std::string("<device IHoodType=\"") + std::to_string(hoodType) + "\"><wlx_class_id>ASD</wlx_class_id>" +
         "<wlx_class_name>" + className + "</wlx_class_name><family_id>F-*</family_id>" +
         "<product_id>Arvena Lux 1 1200</product_id></device>";
}

class InstallationHeightsTest : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    app.reset(new KerloApp);
    // The hood block spans Z from -350 to 0 below its insertion point.
    block = MakeLineBlock(L"Hood", AcGePoint3d(0, 0, -350), AcGePoint3d(1800, 1200, 0));
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }
  // A placed hood reference at Z with its record.
  AcDbObjectId Hood(double z, int hoodType, const char* innerHeight) {
    AcDbObjectId id = PlaceReference(block, AcGePoint3d(0, 0, z));
    ticpp::Document record;
    // The inner height is passed as text, so tests can store an empty or non-numeric height.
    record.Parse(std::string("<hood IHoodType=\"") + std::to_string(hoodType) + "\" HoodIHeight_mm=\"" +
                 innerHeight + "\"><product_id>VCM-1800</product_id></hood>");
    EXPECT_EQ(WriteXData(app.get(), id, record.FirstChildElement()), 0);
    return id;
  }
  // Queues a pick answer that names the object by its handle text.
  static void Pick(AcDbObjectId id) { Answer("pick " + ObjectIdToHandleText(id)); }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after each match, so overlapping matches are counted too.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
  // The caller owns the document, so the returned element stays valid after the call.
  static ticpp::Element Parsed(const std::string& info, ticpp::Document& document) {
    document.Parse(info);
    return document.FirstChildElement();
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
  AcDbObjectId block;
};

}  // namespace

TEST(PlainNumbers, OnlySignDigitsAndOnePoint) {
  // A plain number has an optional sign, digits and at most one point, with at least one digit.
  // Exponents, blanks and any other characters are refused.
  for (const char* yes : {"350", "-350", "+350", "350.5", ".5", "5."}) EXPECT_TRUE(IsPlainNumber(yes)) << yes;
  for (const char* no : {"", "-", ".", "3.5.0", "350;W=9", "HI=1", "1e3", " 350", "350 "})
    EXPECT_FALSE(IsPlainNumber(no)) << no;
}

TEST_F(InstallationHeightsTest, DevicesThatNeedNoPickPassUnchanged) {
  // An extract-type class, or a supply device with hood type 1, returns 0 and leaves the record
  // byte for byte the same.
  for (const std::string& record : {Supply("dExtractType", 2), Supply("dSupplyType", 1)}) {
    std::string info = record;
    EXPECT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, info), 0);
    EXPECT_EQ(info, record);
  }
  std::string light = "<light/>";
  // A record that is not a device returns -1.
  EXPECT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, light), -1) << "no device record";
  EXPECT_EQ(Transcript(), "") << "no prompt";
}

TEST_F(InstallationHeightsTest, ACeilingSupplyDeviceTakesTheHoodsHeight) {
  struct Case {
    double z;
    const char* innerHeight;
    const char* adjust;
  } cases[] = {{2700, "350", "2350"}, {2700.25, "350", "2350.25"}, {2700, "", "2700"}};
  for (const Case& c : cases) {
    AcDbObjectId hood = Hood(c.z, 2, c.innerHeight);
    Pick(hood);
    std::string info = Supply("dSupplyType", 2);
    ASSERT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, info), 0);
    ticpp::Document document;
    ticpp::Element device = Parsed(info, document);
    EXPECT_EQ(device.GetAttribute("AdjustHeight_mm"), c.adjust);
    EXPECT_EQ(device.FirstChildElement("product_id").GetText(false), "Arvena Lux 1 1200");
    // The rewritten record is written on a single line.
    EXPECT_EQ(info.find('\n'), std::string::npos);
  }
  EXPECT_EQ(Count(Transcript(), "Kerlo: Select a ventilated ceiling hood:"), 3);
}

TEST_F(InstallationHeightsTest, AWrongPickIsToldAndAskedAgain) {
  // A line is not a hood, and a hood of type 1 is not a ventilated ceiling. Both picks are refused
  // with a message and the prompt repeats until the third pick.
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  AcDbObjectId hoodForAHood = Hood(2400, 1, "550");
  AcDbObjectId ceiling = Hood(2700, 2, "350");
  Pick(line);
  Pick(hoodForAHood);
  Pick(ceiling);
  std::string info = Supply("dSupplyType", 2);
  ASSERT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, info), 0);
  EXPECT_NE(info.find("AdjustHeight_mm=\"2350\""), std::string::npos) << info;
  const std::string printed = Transcript();
  EXPECT_EQ(Count(printed, "Selected object is not a Kerlo's ventilated ceiling hood.\n"), 2) << printed;
  EXPECT_EQ(Count(printed, "Kerlo: Select a ventilated ceiling hood:"), 3);
}

TEST_F(InstallationHeightsTest, ACancelledPickStopsTheCommand) {
  // Esc and Enter both cancel with -1. The answer is queued again before the second call because
  // each call takes one answer.
  for (const char* answer : {"pick Esc", "pick Enter"}) {
    Answer(answer);
    std::string info = Supply("dSupplyType", 2);
    EXPECT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, info), -1) << answer;
    Answer(answer);
    std::string light = CeilingLightRecord(2, 2, "HI=0;");
    EXPECT_EQ(AdjustLightInstallationHeightPosition(*app, light), -1) << answer;
    // A cancelled pick leaves the light record as it was.
    EXPECT_EQ(light, CeilingLightRecord(2, 2, "HI=0;"));
  }
}

TEST_F(InstallationHeightsTest, LightHeightsByTypeAndMounting) {
  struct Case {
    int hoodType, mounting;
    const char* before;
    const char* after;
  } cases[] = {{1, 1, "HI=180;", "HI=60;"}, {1, 2, "HI=60;", "HI=180;"}, {2, 1, "HI=0;", "HI=0;"},
               {1, 1, "LEN=1200;HI=7;B=2;", "LEN=1200;HI=60;B=2;"}, {1, 2, "", "HI=180;"}};
  for (const Case& c : cases) {
    std::string info = CeilingLightRecord(c.hoodType, c.mounting, c.before);
    ASSERT_EQ(AdjustLightInstallationHeightPosition(*app, info), 0);
    ticpp::Document document;
    EXPECT_EQ(Parsed(info, document).FirstChildElement("svdparams").GetText(false), c.after) << c.before;
  }
  // None of these cases asks for a pick.
  EXPECT_EQ(Transcript(), "") << "no pick needed";
  std::string device = Supply("dSupplyType", 2);
  EXPECT_EQ(AdjustLightInstallationHeightPosition(*app, device), -1) << "no light record";
}

TEST_F(InstallationHeightsTest, APendantCeilingLightTakesAPlainInnerHeightOnly) {
  // A height text that would add model parameters is refused like a wrong hood.
  AcDbObjectId tampered = Hood(2700, 2, "350;W=9");
  AcDbObjectId ceiling = Hood(2700, 2, "350");
  Pick(tampered);
  Pick(ceiling);
  // Type 2 with mounting 2 asks for a pick, and HI takes the hood's inner height of 350, not the
  // difference in Z.
  std::string info = CeilingLightRecord(2, 2, "HI=0;");
  ASSERT_EQ(AdjustLightInstallationHeightPosition(*app, info), 0);
  ticpp::Document document;
  EXPECT_EQ(Parsed(info, document).FirstChildElement("svdparams").GetText(false), "HI=350;");
  EXPECT_EQ(Count(Transcript(), "Selected object is not a Kerlo's ventilated ceiling hood.\n"), 1);
}

TEST_F(InstallationHeightsTest, ABrokenRecordIsReportedAndTheCommandGoesOn) {
  // An unparsable record still returns 0, but is reported under each function's name.
  std::string info = "<device";
  EXPECT_EQ(AdjustSupplyDeviceInstallationHeightPosition(*app, info), 0);
  std::string light = "<light IHoodType=\"1\"/>";
  EXPECT_EQ(AdjustLightInstallationHeightPosition(*app, light), 0);
  const std::string printed = Transcript();
  EXPECT_NE(printed.find("AdjustSupplyDeviceInstallationHeightPosition"), std::string::npos) << printed;
  EXPECT_NE(printed.find("AdjustLightInstallationHeightPosition"), std::string::npos) << printed;
}

// A height kept from an edited light's record stands for the pick; one that
// is not a plain number is not taken, and the ceiling is asked for.
TEST_F(InstallationHeightsTest, AKeptCeilingHeightTakesThePlaceOfThePick) {
  // The hood's inner height of 400 differs from the kept 350, so the result shows which one was
  // used.
  AcDbObjectId ceiling = Hood(2700, 2, "400");
  struct Case {
    int hoodType, mounting;
    const char* kept;
    bool pick;
    const char* after;
  } cases[] = {{2, 2, "350", false, "HI=350;"},  {2, 2, "350.5", false, "HI=350.5;"},
               {2, 1, "350", false, "HI=0;"},    {1, 2, "350", false, "HI=180;"},
               {2, 2, "350;W=9", true, "HI=400;"}, {2, 2, "", true, "HI=400;"}};
  for (const Case& c : cases) {
    // The transcript is cleared per case, so the prompt count belongs to this case alone.
    acstubClearTranscript();
    if (c.pick) Pick(ceiling);
    std::string info = CeilingLightRecord(c.hoodType, c.mounting, "HI=0;");
    ASSERT_EQ(AdjustLightInstallationHeightPosition(*app, info, c.kept), 0) << c.kept;
    ticpp::Document document;
    EXPECT_EQ(Parsed(info, document).FirstChildElement("svdparams").GetText(false), c.after) << c.kept;
    EXPECT_EQ(Count(Transcript(), "Kerlo: Select a ventilated ceiling hood:"), c.pick ? 1 : 0) << c.kept;
  }
}
