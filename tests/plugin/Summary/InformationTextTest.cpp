// The information text placed in a drawing: the summary of the selected
// products' records, whose texts come in the ANSI code page, stands in the
// drawing as UTF-8, and its own record keeps the summary as it was read.
#include "DrawingBlocks.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <stdio.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// "HÖÖD-1500" in code page 1252, and in UTF-8.
const char kAnsiProductId[] = "H\xD6\xD6" "D-1500";
const char kUtf8ProductId[] = "H\xC3\x96\xC3\x96" "D-1500";

class InformationTextTest : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    app.reset(new KerloApp);
    snprintf(app->HoodHeightOfTop_mm, sizeof app->HoodHeightOfTop_mm, "%s", "2100");
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  // A hood block 3000 x 1500 x 700 without cover boards, its record naming
  // the product in "info".
  AcDbObjectId PlaceHood(const std::string& productId) {
    AcDbObjectId block = MakeLineBlock(L"Hood", AcGePoint3d(0, 0, 0), AcGePoint3d(3000, 1500, 700));
    AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 1400));
    ticpp::Element hood("hood");
    hood.SetAttribute("HoodLength_mm", "3000");
    hood.SetAttribute("HoodWidth_mm", "1500");
    hood.InsertEndChild(ticpp::Element("info", productId));
    EXPECT_EQ(WriteXData(app.get(), reference, hood), 0);
    return reference;
  }

  // The MTexts of model space: their contents and their records' texts.
  struct Placed {
    std::string contents;
    std::string record;
  };
  std::vector<Placed> MTexts() {
    std::vector<Placed> found;
    for (AcDbObjectId id : ModelSpaceIds()) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      AcDbMText* mtext = AcDbMText::cast(entity);
      std::string contents = mtext ? acstubToUtf8(mtext->contents()) : std::string();
      entity->close();
      if (!mtext) continue;
      ticpp::Element scratch("block"), record;
      EXPECT_EQ(ReadXData(app.get(), id, &scratch, &record), 0);
      found.push_back({contents, record ? record.GetText(false) : std::string()});
    }
    return found;
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

}  // namespace

TEST_F(InformationTextTest, ANonAsciiProductIdStandsInTheDrawingAsItIs) {
  AcDbObjectId hood = PlaceHood(kAnsiProductId);
  Answer("select " + ObjectIdToHandleText(hood));
  Answer("point 500,800");
  ASSERT_EQ(app->AddInformationText(), 0) << Transcript();
  const std::vector<Placed> placed = MTexts();
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].contents, std::string("KERLO ") + kUtf8ProductId + "-3000x1500x700");
  EXPECT_EQ(placed[0].record, std::string("KERLO ") + kAnsiProductId + "-3000x1500x700");
}
