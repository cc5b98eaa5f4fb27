// The height of an edited light: a light that hung pendant in a ventilated
// ceiling and still does keeps the height of its record, whatever the dialog
// wrote; every other light is set as at placement, a light new to hanging in
// a ceiling asking for the ceiling.
#include "DrawingBlocks.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "EditedLightHeight.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "LightRecords.h"

#include <ticpp.h>

#include <memory>
#include <string>

namespace {

// Each test gets a fresh app and a ceiling reference placed at z 2700, whose record carries
// IHoodType 2 and HoodIHeight_mm 400; the picked cases below expect that 400 as their new height.
class EditedLightHeightTest : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    // The app is made before the ceiling's record is written, because WriteXData is given this
    // app.
    app.reset(new KerloApp);
    AcDbObjectId block = MakeLineBlock(L"Ceiling", AcGePoint3d(0, 0, -400), AcGePoint3d(1800, 1200, 0));
    ceiling = PlaceReference(block, AcGePoint3d(0, 0, 2700));
    ticpp::Document record;
    record.Parse("<hood IHoodType=\"2\" HoodIHeight_mm=\"400\"><product_id>VCM-1800</product_id></hood>");
    // The record is written in SetUp, so every case that picks the ceiling reads these same
    // values.
    ASSERT_EQ(WriteXData(app.get(), ceiling, record.FirstChildElement()), 0);
  }
  void TearDown() override {
    // The app is released before the session is torn down, the reverse of SetUp's order.
    app.reset();
    DrawingSession::TearDown();
  }
  // Returns the text of the root element's svdparams child; GetText(false) gives an empty string
  // rather than throwing when that element has no text.
  static std::string HeightParams(const std::string& info) {
    ticpp::Document document;
    document.Parse(info);
    return document.FirstChildElement().FirstChildElement("svdparams").GetText(false);
  }
  // Counts each time the pick prompt appears in the transcript; each pick of the ceiling prints it
  // once.
  static int Prompts() {
    const std::string printed = Transcript();
    int n = 0;
    for (size_t at = printed.find("Select a ventilated ceiling hood:"); at != std::string::npos;
         at = printed.find("Select a ventilated ceiling hood:", at + 1))
      ++n;
    return n;
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
  AcDbObjectId ceiling;
};

}  // namespace

// Each row gives the stored record, the dialog's new info, whether a pick of the ceiling is
// expected, and the svdparams expected afterwards.
TEST_F(EditedLightHeightTest, AnEditKeepsTheHeightOfALightThatStillHangsInItsCeiling) {
  struct Case {
    const char* name;
    std::string before, dialog;
    bool pick;
    const char* params;
  } cases[] = {
      {"unchanged pendant in the ceiling", CeilingLightRecord(2, 2, "HI=350;"), CeilingLightRecord(2, 2, "HI=0;"), false, "HI=350;"},
      {"another light, still pendant there", CeilingLightRecord(2, 2, "LEN=1500;HI=350.5;"), CeilingLightRecord(2, 2, "HI=0;"), false,
       "HI=350.5;"},
      {"now recessed in the ceiling", CeilingLightRecord(2, 2, "HI=350;"), CeilingLightRecord(2, 1, "HI=0;"), false, "HI=0;"},
      {"now pendant under a hood", CeilingLightRecord(2, 2, "HI=350;"), CeilingLightRecord(1, 2, "HI=180;"), false, "HI=180;"},
      {"now recessed under a hood", CeilingLightRecord(2, 2, "HI=350;"), CeilingLightRecord(1, 1, "HI=60;"), false, "HI=60;"},
      {"from recessed to pendant in the ceiling", CeilingLightRecord(2, 1, "HI=0;"), CeilingLightRecord(2, 2, "HI=0;"), true, "HI=400;"},
      {"from a hood to pendant in a ceiling", CeilingLightRecord(1, 2, "HI=180;"), CeilingLightRecord(2, 2, "HI=0;"), true, "HI=400;"},
      {"a record without a height", CeilingLightRecord(2, 2, ""), CeilingLightRecord(2, 2, "HI=0;"), true, "HI=400;"},
      {"a record whose height is no number", CeilingLightRecord(2, 2, "HI=3x;"), CeilingLightRecord(2, 2, "HI=0;"), true, "HI=400;"},
  };
  for (const Case& c : cases) {
    // Clearing the transcript first makes Prompts count only this case's prompts.
    acstubClearTranscript();
    // A pick answer is queued only for cases that expect a prompt, and such a case must print the
    // prompt exactly once.
    if (c.pick) Answer("pick " + ObjectIdToHandleText(ceiling));
    ticpp::Document before;
    before.Parse(c.before);
    // The dialog's info is copied because SetEditedLightHeight rewrites it in place.
    std::string info = c.dialog;
    EXPECT_EQ(SetEditedLightHeight(*app, before.FirstChildElement(), info), 0) << c.name;
    EXPECT_EQ(HeightParams(info), c.params) << c.name;
    EXPECT_EQ(Prompts(), c.pick ? 1 : 0) << c.name;
  }
}

// When the pick is cancelled, the call returns -1 and leaves the dialog's info exactly as it was.
TEST_F(EditedLightHeightTest, ACancelledPickOfTheCeilingEndsTheEdit) {
  ticpp::Document before;
  before.Parse(CeilingLightRecord(1, 2, "HI=180;"));
  Answer("pick Esc");
  std::string info = CeilingLightRecord(2, 2, "HI=0;");
  EXPECT_EQ(SetEditedLightHeight(*app, before.FirstChildElement(), info), -1);
  EXPECT_EQ(info, CeilingLightRecord(2, 2, "HI=0;"));
}
