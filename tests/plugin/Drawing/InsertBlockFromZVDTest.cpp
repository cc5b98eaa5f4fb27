// Product block insertion on the sample database: the block built from the
// product's model, the reference placed where the user points and set to its
// height, the record stored on it, edits that point the reference at a new
// block, and the failures, each reported under the operation's name.
#include "DrawModel.h"
#include "DrawingSession.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "ModelHandles.h"

#include <ticpp.h>

#include <string.h>

#include <string>
#include <vector>

namespace {

// The record's own HoodHeightOfTop_mm of 2100 is not the height the reference gets. The tests
// expect Z from the app's HoodHeightOfTop_mm, which SetUp sets to 2400.
const char kHood[] =
    "<hood HoodLength_mm=\"2400\" HoodHeightOfTop_mm=\"2100\"><wlx_class_id>OTP</wlx_class_id>"
    "<family_id>HMI-*</family_id><product_id>HMI-1500</product_id>"
    "<svdparams>L=2400;W=1200;H=555;</svdparams></hood>";

// Builds a supply-device record. A non-null adjust adds the AdjustHeight_mm attribute, so "2350"
// gives AdjustHeight_mm="2350". nullptr leaves the attribute out.
std::string SupplyDevice(const char* adjust) {
  std::string attribute = adjust ? std::string(" AdjustHeight_mm=\"") + adjust + "\"" : "";
  return "<device" + attribute + "><wlx_class_id>ASD</wlx_class_id><family_id>CDR-*</family_id>"
         "<product_id>CDR-160</product_id></device>";
}

// Fixture with a fresh app and environment per test. TearDown checks that every model taken during
// the test was given back.
class InsertBlockTest : public DrawingSession {
protected:
  void SetUp() override {
    DrawingSession::SetUp();
    app_.reset(new KerloApp);
    // A negative Database means no project database could be opened, and every test here needs
    // one.
    ASSERT_GE(app_->Database, 0);
    SetTop("2400");
  }
  void TearDown() override {
    // The models are given back on every path.
    EXPECT_EQ(GeometryModel::HeldCount(), 0);
    EXPECT_EQ(SculvoModel::HeldCount(), 0);
    app_.reset();
    DrawingSession::TearDown();
  }
  void SetTop(const char* text) {
    // strncpy leaves no terminator when the source fills the limit, so the last byte is set by
    // hand. Text longer than KERLO_DIM_SIZE - 1 is cut.
    strncpy(app_->HoodHeightOfTop_mm, text, KERLO_DIM_SIZE - 1);
    app_->HoodHeightOfTop_mm[KERLO_DIM_SIZE - 1] = 0;
  }
  // A new insertion at (100, 200) turned by 90 degrees.
  int Place(const std::string& record, AcDbObjectId& id) {
    // The answers are queued before the call in the order the command asks for them: point first,
    // then angle. The 90 degrees becomes a rotation of pi/2.
    Answer("point 100,200");
    Answer("angle 90");
    return app_->InsertBlockFromZVD(record.c_str(), id);
  }
  // The record on the object, "" when it cannot be read.
  std::string Stored(AcDbObjectId id) {
    ticpp::Element parent("block"), out;
    // ReadXData returns 0 on success and fills out with the stored element under the "block"
    // parent.
    return ReadXData(app_.get(), id, &parent, &out) == 0 ? out.ToString() : "";
  }
  ticpp::Element StoredElement(AcDbObjectId id) {
    ticpp::Document document;
    document.Parse(Stored(id));
    // A clone is returned so that the element does not depend on the local document, which ends
    // with this call.
    return document.FirstChildElement().Clone();
  }
  static AcDbBlockReference* OpenReference(AcDbObjectId id) {
    AcDbBlockReference* reference = nullptr;
    // EXPECT rather than ASSERT, so a failed open returns nullptr and the callers test for it.
    EXPECT_EQ(acdbOpenObject(reference, id, AcDb::kForRead), Acad::eOk);
    return reference;
  }
  static AcDbObjectId BlockOf(AcDbObjectId id) {
    AcDbBlockReference* reference = OpenReference(id);
    // A reference that cannot be opened gives a null block id.
    AcDbObjectId block = reference ? reference->blockTableRecord() : AcDbObjectId();
    if (reference) reference->close();
    return block;
  }
  static std::string NameOf(AcDbObjectId block) {
    AcDbBlockTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, block, AcDb::kForRead) != Acad::eOk) return "";
    std::string name = acstubToUtf8(rec->name());
    rec->close();
    return name;
  }

  KerloAppEnvironment environment_;
  std::unique_ptr<KerloApp> app_;
};

}  // namespace

TEST_F(InsertBlockTest, HoodIsPlacedOnLayerKerloAtTheHeightOfItsTop) {
  AcDbObjectId id;
  ASSERT_EQ(Place(kHood, id), 0) << Transcript();
  ASSERT_FALSE(id.isNull());
  // The command prints one line naming the product it inserts.
  EXPECT_NE(Transcript().find("Insert product HMI-1500\n"), std::string::npos) << Transcript();
  AcDbBlockReference* reference = OpenReference(id);
  ASSERT_NE(reference, nullptr);
  EXPECT_STREQ(reference->layer(), L"Kerlo");
  // X and Y come from the point answer. Z is the top height of 2400, not the record's 2100.
  EXPECT_EQ(reference->position(), AcGePoint3d(100, 200, 2400));
  EXPECT_NEAR(reference->rotation(), 3.14159265358979 / 2, 1e-9);
  AcDbObjectId block = reference->blockTableRecord();
  reference->close();
  // The first block made in the drawing is named with suffix 1, and it is the only block listed.
  EXPECT_EQ(NameOf(block), "Kerlo1");
  EXPECT_EQ(BlockNames(), std::vector<std::string>{"Kerlo1"});

  // The block holds the model's faces, all on layer Kerlo.
  AcDbBlockTableRecord* rec = nullptr;
  ASSERT_EQ(acdbOpenObject(rec, block, AcDb::kForRead), Acad::eOk);
  AcDbBlockTableRecordIterator* it = nullptr;
  rec->newIterator(it);
  int faces = 0;
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    ASSERT_EQ(it->getEntity(e), Acad::eOk);
    EXPECT_STREQ(e->layer(), L"Kerlo");
    // cast returns null for other entity kinds, so only faces are counted.
    faces += AcDbFace::cast(e) ? 1 : 0;
    e->close();
  }
  delete it;
  rec->close();
  EXPECT_GT(faces, 0);

  ticpp::Element stored = StoredElement(id);
  EXPECT_EQ(stored.Value(), "hood");
  // The stored record gains an id attribute equal to the product id and keeps the original
  // attributes and children.
  EXPECT_EQ(stored.GetAttribute("id"), "HMI-1500");
  EXPECT_EQ(stored.GetAttribute("HoodLength_mm"), "2400");
  EXPECT_EQ(stored.FirstChildElement("product_id").GetText(), "HMI-1500");
}

// adjustStays tells whether AdjustHeight_mm is still in the stored record after insertion.
struct HeightCase {
  const char* name;
  std::string record;
  const char* top;
  double z;
  bool adjustStays;
};

TEST_F(InsertBlockTest, HeightComesFromTheAdjustmentOrTheTopOfTheHood) {
  // An adjustment of 2350 gives Z 2350. Adjustments below one millimetre in size (0.5, -0.9) are
  // ignored, and the top of 2400 is used. An empty top gives Z 0. A hood carrying the attribute
  // keeps it but still takes the top.
  const HeightCase cases[] = {
      {"supply device with an adjustment", SupplyDevice("2350"), "2400", 2350, false},
      {"adjustment below one millimetre", SupplyDevice("0.5"), "2400", 2400, false},
      {"negative adjustment below one millimetre", SupplyDevice("-0.9"), "2400", 2400, false},
      {"supply device without adjustment", SupplyDevice(nullptr), "2400", 2400, false},
      {"hood with an empty top", kHood, "", 0, false},
      {"other classes keep the attribute and ignore it",
       "<hood AdjustHeight_mm=\"1000\"><wlx_class_id>OTP</wlx_class_id><family_id>HMI-*</family_id>"
       "<product_id>HMI-1500</product_id></hood>",
       "2400", 2400, true},
  };
  for (const HeightCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetTop(c.top);
    AcDbObjectId id;
    ASSERT_EQ(Place(c.record, id), 0) << Transcript();
    AcDbBlockReference* reference = OpenReference(id);
    ASSERT_NE(reference, nullptr);
    EXPECT_DOUBLE_EQ(reference->position().z, c.z);
    reference->close();
    ticpp::Element stored = StoredElement(id);
    EXPECT_EQ(stored.HasAttribute("AdjustHeight_mm"), c.adjustStays);
    // Every case gains an id attribute that repeats the product id.
    EXPECT_EQ(stored.GetAttribute("id"), stored.FirstChildElement("product_id").GetText());
  }
}

namespace {

// The first three corners of every face, in order: of a model as the block
// builder walks it, and of the faces of a block.
std::vector<AcGePoint3d> ModelCorners(const fk_model* model) {
  std::vector<AcGePoint3d> corners;
  // A face starts at an FK_FACE_FIRST item, and its first three items are taken as corners. When
  // the third item is FK_FACE_NEXT and a fourth exists, the face spans four items. For items
  // FIRST, a, NEXT, b the next face is looked for at p + 4, otherwise at p + 3. p + 2 < count
  // guarantees that three items exist. Other items are skipped one by one.
  for (int p = 0; p + 2 < model->count;) {
    const fk_model_item* item = &model->items[p];
    if (item->code != FK_FACE_FIRST) {
      ++p;
      continue;
    }
    for (int k = 0; k < 3; ++k) corners.emplace_back(item[k].x, item[k].y, item[k].z);
    p += item[2].code == FK_FACE_NEXT && p + 3 < model->count ? 4 : 3;
  }
  return corners;
}

// Collects the first three vertices of each face in iteration order. The result is empty when the
// record cannot be opened. Entities that fail to open, and entities that are not faces, are
// skipped.
std::vector<AcGePoint3d> BlockCorners(AcDbObjectId block) {
  std::vector<AcGePoint3d> corners;
  AcDbBlockTableRecord* rec = nullptr;
  if (acdbOpenObject(rec, block, AcDb::kForRead) != Acad::eOk) return corners;
  AcDbBlockTableRecordIterator* it = nullptr;
  rec->newIterator(it);
  for (; !it->done(); it->step()) {
    AcDbEntity* e = nullptr;
    if (it->getEntity(e) != Acad::eOk) continue;
    if (AcDbFace* face = AcDbFace::cast(e))
      for (Adesk::UInt16 k = 0; k < 3; ++k) {
        AcGePoint3d corner;
        face->getVertexAt(k, corner);
        corners.push_back(corner);
      }
    e->close();
  }
  delete it;
  rec->close();
  return corners;
}

// Equal length, and each pair of corners within 1e-6 of each other, in order.
bool SameCorners(const std::vector<AcGePoint3d>& a, const std::vector<AcGePoint3d>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].distanceTo(b[i]) > 1e-6) return false;
  return true;
}

}  // namespace

TEST_F(InsertBlockTest, ASupplyDeviceStandsAQuarterTurnFromItsModel) {
  // A 4x4 transform that rotates about the Z axis and leaves Z and the translation unchanged.
  const double kQuarterTurn[16] = {0, -1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  struct Case {
    const char* name;
    std::string record;
    const char* cls;
    const char* family;
    const char* product;
    const char* params;
    bool turned;
  } cases[] = {{"supply device", SupplyDevice(nullptr), "ASD", "CDR-*", "CDR-160", nullptr, true},
               {"hood", kHood, "OTP", "HMI-*", "HMI-1500", "L=2400;W=1200;H=555;", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The faces the product's model gives, as they are and quarter-turned.
    std::vector<AcGePoint3d> asModelled, turned;
    {
      GeometryModel model;
      // The faces are built from the product database the same way the placed block will be, so
      // the corners can be compared point by point.
      ASSERT_GE(DrawModel(nullptr, nullptr, nullptr, model.Get(), app_->Database, c.product, c.cls, c.family,
                          nullptr, c.params, 0, 0, MODEL_PICTURE_FACES, true, MODEL_VIEW_DEFAULT, 1.0, 0.0, 0.0),
                0);
      asModelled = ModelCorners(model.Get());
      // The transform is applied to the model in place, and 0 means success.
      ASSERT_EQ(fk_model_trans_to_cs(model.Get(), kQuarterTurn), 0);
      turned = ModelCorners(model.Get());
    }
    ASSERT_FALSE(asModelled.empty());
    // This guards the test: if the turn moved nothing, the checks below could not tell the two
    // cases apart.
    ASSERT_FALSE(SameCorners(asModelled, turned)) << "the turn moves the faces";
    AcDbObjectId id;
    ASSERT_EQ(Place(c.record, id), 0) << Transcript();
    const std::vector<AcGePoint3d> placed = BlockCorners(BlockOf(id));
    // The supply device's block holds the turned corners. The hood's block holds them as modelled.
    EXPECT_TRUE(SameCorners(placed, c.turned ? turned : asModelled));
    EXPECT_FALSE(SameCorners(placed, c.turned ? asModelled : turned));
  }
}

TEST_F(InsertBlockTest, EscAtTheInsertionPointPlacesNothing) {
  // Esc at the point prompt is not a failure: the command returns 0, makes no entity and prints no
  // error under the plugin's prefix.
  Answer("point Esc");
  AcDbObjectId id;
  EXPECT_EQ(app_->InsertBlockFromZVD(kHood, id), 0);
  EXPECT_TRUE(id.isNull());
  EXPECT_TRUE(acstubLastEntity().isNull());
  EXPECT_EQ(Transcript().find("Kerlo Tarnvik plugin:"), std::string::npos) << Transcript();
}

// A non-null id turns the call into an edit of that reference.
TEST_F(InsertBlockTest, EachEditMakesANewBlockForTheSameReference) {
  AcDbObjectId id;
  ASSERT_EQ(Place(kHood, id), 0);
  AcDbObjectId placed = id;
  std::string edited = kHood;
  // The first "2400" in the record is HoodLength_mm, so the edit changes only the length, to 1800.
  edited.replace(edited.find("2400"), 4, "1800");
  ASSERT_EQ(app_->InsertBlockFromZVD(edited.c_str(), id), 0) << Transcript();
  ASSERT_EQ(app_->InsertBlockFromZVD(edited.c_str(), id), 0) << Transcript();
  // Both edits keep the same reference. Each builds a new block, suffixes 2 and 3, and the earlier
  // definitions stay in the table.
  EXPECT_EQ(id, placed);
  EXPECT_EQ(BlockNames(), (std::vector<std::string>{"Kerlo1", "Kerlo2", "Kerlo3"}));
  EXPECT_EQ(NameOf(BlockOf(id)), "Kerlo3");
  AcDbBlockReference* reference = OpenReference(id);
  // The edit asks for no point, so the position, including Z 2400, is unchanged.
  EXPECT_EQ(reference->position(), AcGePoint3d(100, 200, 2400));
  reference->close();
  ticpp::Element stored = StoredElement(id);
  EXPECT_EQ(stored.GetAttribute("HoodLength_mm"), "1800");
  EXPECT_FALSE(stored.HasAttribute("id"));  // an edit adds none
  // The edit asked for no point.
  EXPECT_EQ(Transcript().find("Insert product"), Transcript().rfind("Insert product"));
}

struct FailureCase {
  const char* name;
  std::string record;
  // report is the text expected after the plugin prefix. "InsertBlockFromZVD " alone accepts any
  // message from the operation.
  const char* report;
};

TEST_F(InsertBlockTest, FailuresAreReportedAndPlaceNothing) {
  const FailureCase cases[] = {
      {"no product id",
       "<hood><wlx_class_id>OTP</wlx_class_id><family_id>HMI-*</family_id></hood>",
       "InsertBlockFromZVD "},
      {"not XML", "<hood", "InsertBlockFromZVD "},
      {"unknown product",
       "<hood><wlx_class_id>OTP</wlx_class_id><family_id>NONE-*</family_id><product_id>NONE</product_id></hood>",
       "InsertBlockFromZVD Cannot create fk_model"},
      {"measures that leave the model without geometry",
       "<hood><wlx_class_id>OTP</wlx_class_id><family_id>HMI-*</family_id><product_id>HMI-1500</product_id>"
       "<svdparams>L=0;W=0;H=0;CPH=0;</svdparams></hood>",
       "InsertBlockFromZVD Cannot create block"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The transcript is cleared for each case, so the search finds only that case's message.
    acstubClearTranscript();
    AcDbObjectId id;
    // Every failure returns -1 and leaves the id null.
    EXPECT_EQ(app_->InsertBlockFromZVD(c.record.c_str(), id), -1);
    EXPECT_TRUE(id.isNull());
    EXPECT_NE(Transcript().find(std::string("Kerlo Tarnvik plugin: ") + c.report), std::string::npos)
        << Transcript();
  }
  EXPECT_TRUE(acstubLastEntity().isNull());
  // The last two failures happen after work on the block has begun, and still no definition is
  // left behind.
  EXPECT_EQ(BlockNames(), std::vector<std::string>{}) << "no block definition is left behind";
  AcDbObjectId id;
  acstubClearTranscript();
  // A null record returns -1 without printing anything.
  EXPECT_EQ(app_->InsertBlockFromZVD(nullptr, id), -1);
  EXPECT_EQ(Transcript(), "");
}

TEST_F(InsertBlockTest, NoOpenDatabaseIsReported) {
  xvdb open = app_->Database;
  // -1 stands for no open database. The real one is restored right after the call, before TearDown
  // uses it.
  app_->Database = -1;
  AcDbObjectId id;
  EXPECT_EQ(app_->InsertBlockFromZVD(kHood, id), -1);
  app_->Database = open;
  EXPECT_NE(Transcript().find("Kerlo Tarnvik plugin: InsertBlockFromZVD Can't open project database"),
            std::string::npos);
  EXPECT_EQ(BlockNames(), std::vector<std::string>{});
}

// An edit whose target is no block reference, or cannot be written, is
// refused before anything is made: no block definition is left behind.
TEST_F(InsertBlockTest, EditOfSomethingElseIsReported) {
  // A line's id passed as the target makes the call an edit, which is refused at the cast and
  // builds no block.
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  EXPECT_EQ(app_->InsertBlockFromZVD(kHood, line), -1);
  EXPECT_NE(Transcript().find("InsertBlockFromZVD Can't cast to block reference object"), std::string::npos);
  EXPECT_EQ(BlockNames(), std::vector<std::string>{});

  AcDbObjectId id;
  ASSERT_EQ(Place(kHood, id), 0);
  // Holding the reference open for read makes the open for write fail. The reader is closed only
  // after the call.
  AcDbObject* reader = nullptr;
  ASSERT_EQ(acdbOpenObject(reader, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(app_->InsertBlockFromZVD(kHood, id), -1);
  reader->close();
  EXPECT_NE(Transcript().find("InsertBlockFromZVD Can't open block reference object for writing"),
            std::string::npos);
  EXPECT_EQ(BlockNames(), std::vector<std::string>{"Kerlo1"});
  // The refused edit leaves the reference on its first block.
  EXPECT_EQ(NameOf(BlockOf(id)), "Kerlo1");
}

TEST_F(InsertBlockTest, ARecordThatCannotBeStoredFailsAndKeepsTheOldOne) {
  AcDbObjectId id;
  ASSERT_EQ(Place(kHood, id), 0);
  // Set when at least one run fails at storing the record, so the loop shows that that step was
  // reached.
  bool storeFailed = false;
  // Memory runs out at each allocation of an edit in turn: the reference
  // holds the edited record or, after a failure, the old one whole.
  for (int n = 1; n <= 150; ++n) {
    // The old record is read anew each run, because successful runs change it.
    const std::string old = Stored(id);
    ASSERT_NE(old, "");
    // A length of 1000 + n is distinct for every run, so a stored success can be told from an
    // earlier one.
    std::string length = std::to_string(1000 + n);
    std::string edited = kHood;
    edited.replace(edited.find("2400"), 4, length);
    acstubClearTranscript();
    // Makes the n-th allocation fail. It is reset to 0 before the reads, so they are not affected.
    acstubFailAllocation(n);
    int rc = app_->InsertBlockFromZVD(edited.c_str(), id);
    acstubFailAllocation(0);
    std::string now = Stored(id);
    if (rc == 0) {
      EXPECT_NE(now.find("HoodLength_mm=\"" + length + "\""), std::string::npos) << "allocation " << n;
    } else {
      EXPECT_EQ(now, old) << "allocation " << n;
      if (Transcript().find("InsertBlockFromZVD Can't store object information") != std::string::npos)
        storeFailed = true;
    }
  }
  EXPECT_TRUE(storeFailed);
}
