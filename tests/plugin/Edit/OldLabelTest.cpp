// Removing an edited product's old label: only the single-line text whose
// "text" record says this block's label is erased; another product's label and
// whatever else the link names stay, and a label that is gone already counts
// as deleted. A label that copies of the block link to goes with an edit of
// the original (the copies are labelled anew, or linked to the label copied
// with them) and stays with a copy's edit, which replaces the copied label.
#include "DrawingBlocks.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "LabelTexts.h"
#include "OldLabel.h"
#include "XData.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const char kLight[] = "<light><wlx_class_id>110</wlx_class_id><product_id>LHP-900</product_id></light>";
const char kDevice[] = "<device><wlx_class_id>OTP</wlx_class_id><product_id>QTS-8+UV</product_id></device>";

class OldLabelTest : public DrawingSession {
 public:
  void SetUp() override {
    DrawingSession::SetUp();
    app.reset(new KerloApp);
    block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
    reference = Placed(kLight, AcGePoint3d(0, 0, 2700));
    label = Linked(reference);
    ASSERT_FALSE(label.isNull());
  }
  // A product placed as the commands place it: its record, then its label.
  AcDbObjectId Placed(const char* record, const AcGePoint3d& at) {
    AcDbObjectId placed = PlaceReference(block, at);
    ticpp::Document document;
    document.Parse(record);
    EXPECT_EQ(WriteXData(app.get(), placed, document.FirstChildElement()), 0);
    const bool light = std::string(record).find("<light") == 0;
    EXPECT_EQ(light ? InsertLightText(*app, record, placed) : InsertDeviceText(*app, record, placed), 0);
    return placed;
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  AcDbObjectId Linked(AcDbObjectId linking, const char* key = KERLO_LIGHT_TEXT_KEY) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, linking, AcDb::kForRead), Acad::eOk);
    char handle[64] = "";
    const int found = object ? GetXDataValue(object, KERLO_XDATA_APP, key, handle, sizeof handle) : -1;
    if (object) object->close();
    AcDbObjectId id;
    if (found > 0) db()->getAcDbObjectId(id, false, AcDbHandle(acstubFromUtf8(handle).c_str()));
    return id;
  }
  // A copy of the light moved by (dx, 0, 0): another reference that carries
  // the same record and link.
  AcDbObjectId CopyWithTheLink(double dx = 0) {
    AcDbBlockReference* original = nullptr;
    EXPECT_EQ(acdbOpenObject(original, reference, AcDb::kForRead), Acad::eOk);
    AcDbBlockReference* copy =
        new AcDbBlockReference(original->position() + AcGeVector3d(dx, 0, 0), original->blockTableRecord());
    resbuf* xdata = original->xData();
    EXPECT_EQ(copy->setXData(xdata), Acad::eOk);
    acutRelRb(xdata);
    original->close();
    return AddToModelSpace(copy);
  }
  // A copy of the light's label moved by (dx, 0, 0), as COPY makes it with
  // the block: the same text, turn and record, linked by none.
  AcDbObjectId CopyOfTheLabel(double dx) {
    AcDbText* original = nullptr;
    EXPECT_EQ(acdbOpenObject(original, label, AcDb::kForRead), Acad::eOk);
    if (!original) return AcDbObjectId();
    const AcGeVector3d by(dx, 0, 0);
    AcDbText* copy = new AcDbText(original->position() + by, original->textString(), original->textStyle(),
                                  original->height(), original->rotation());
    copy->setHorizontalMode(original->horizontalMode());
    copy->setVerticalMode(original->verticalMode());
    copy->setAlignmentPoint(original->alignmentPoint() + by);
    resbuf* xdata = original->xData();
    EXPECT_EQ(copy->setXData(xdata), Acad::eOk);
    acutRelRb(xdata);
    original->close();
    return AddToModelSpace(copy);
  }
  AcDbObjectId Text(const char* record) {
    AcDbObjectId id = AddToModelSpace(new AcDbText(AcGePoint3d(0, 0, 0), L"LHP-900"));
    if (record) {
      ticpp::Document document;
      document.Parse(record);
      EXPECT_EQ(WriteXData(app.get(), id, document.FirstChildElement()), 0);
    }
    return id;
  }
  AcDbObjectId MTextWithATextRecord() {
    AcDbMText* mtext = new AcDbMText;
    mtext->setContents(L"LHP-900");
    AcDbObjectId id = AddToModelSpace(mtext);
    EXPECT_EQ(WriteXData(app.get(), id, ticpp::Element("text", "LHP-900")), 0);
    return id;
  }
  int Delete(const std::string& handle, AcDbObjectId edited = AcDbObjectId(), const std::string& was = "LHP-900") {
    return DeleteOldLabel(app.get(), edited.isNull() ? reference : edited, was, handle.c_str());
  }
  static AcGePoint3d PositionOf(AcDbObjectId id) {
    AcDbText* text = nullptr;
    EXPECT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
    AcGePoint3d at = text ? text->position() : AcGePoint3d();
    if (text) text->close();
    return at;
  }
  static void Erase(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
  AcDbObjectId block, reference, label;
};

}  // namespace

TEST_F(OldLabelTest, TheBlocksOwnLabelIsErased) {
  EXPECT_EQ(Delete(ObjectIdToHandleText(label)), 1);
  EXPECT_TRUE(label.isErased());
}

TEST_F(OldLabelTest, AnObjectThatIsNoLabelStays) {
  struct Case {
    const char* name;
    std::function<AcDbObjectId(OldLabelTest&)> make;
  } cases[] = {
      {"a line", [](OldLabelTest&) { return AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0))); }},
      {"a text without a record", [](OldLabelTest& t) { return t.Text(nullptr); }},
      {"a text with a light record", [](OldLabelTest& t) { return t.Text(kLight); }},
      {"an MText with a text record", [](OldLabelTest& t) { return t.MTextWithATextRecord(); }},
      {"the block itself", [](OldLabelTest& t) { return t.reference; }},
  };
  for (const Case& c : cases) {
    AcDbObjectId named = c.make(*this);
    EXPECT_EQ(Delete(ObjectIdToHandleText(named)), 0) << c.name;
    EXPECT_FALSE(named.isErased()) << c.name;
  }
  EXPECT_FALSE(label.isErased());
}

// A copy made after the label links to it too. Edited, the copy leaves the
// label to its original; the original's edit takes it away and the copy gets
// its own label at its own place, so no point holds two labels.
TEST_F(OldLabelTest, ALabelThatACopyAlsoLinksToStaysForTheCopysEdit) {
  AcDbObjectId copy = CopyWithTheLink(2000);
  ASSERT_EQ(Linked(copy), label);
  EXPECT_EQ(Delete(ObjectIdToHandleText(label), copy), 0);
  EXPECT_FALSE(label.isErased());
  EXPECT_EQ(Linked(reference), label);
}

TEST_F(OldLabelTest, TheOriginalsEditTakesTheLabelAndLabelsItsCopies) {
  AcDbObjectId copies[] = {CopyWithTheLink(2000), CopyWithTheLink(4000)};
  EXPECT_EQ(Delete(ObjectIdToHandleText(label)), 1);
  EXPECT_TRUE(label.isErased());
  double x = 2000;
  for (AcDbObjectId copy : copies) {
    AcDbObjectId own = Linked(copy);
    ASSERT_FALSE(own.isNull());
    EXPECT_NE(own, label);
    EXPECT_FALSE(own.isErased());
    EXPECT_EQ(PositionOf(own).x, x);
    EXPECT_EQ(PositionOf(own).y, 0);
    x += 2000;
  }
  EXPECT_NE(Linked(copies[0]), Linked(copies[1]));
}

// COPY took the label with the block: the copy is linked to the copied label
// rather than given a second one on its spot.
TEST_F(OldLabelTest, TheOriginalsEditLinksACopyToTheLabelCopiedWithIt) {
  AcDbObjectId copy = CopyWithTheLink(2000);
  AcDbObjectId copied = CopyOfTheLabel(2000);
  EXPECT_EQ(Delete(ObjectIdToHandleText(label)), 1);
  EXPECT_TRUE(label.isErased());
  EXPECT_EQ(Linked(copy), copied);
  EXPECT_FALSE(copied.isErased());
}

// The label an edit replaces: the linked one, unless the link names a label
// of the same text while a copied one stands on the block's own spot.
TEST_F(OldLabelTest, AnEditReplacesTheLabelCopiedWithTheBlock) {
  AcDbObjectId copyWithLabel = CopyWithTheLink(2000);
  const std::string copied = ObjectIdToHandleText(CopyOfTheLabel(2000));
  AcDbObjectId copyAlone = CopyWithTheLink(4000);
  AcDbObjectId copyLinkedElsewhere = CopyWithTheLink(6000);
  CopyOfTheLabel(6000);
  const std::string own = ObjectIdToHandleText(label);
  const std::string other = ObjectIdToHandleText(Text("<text>LHP-1200</text>"));
  struct Case {
    const char* name;
    AcDbObjectId block;
    std::string link, replaced;
  } cases[] = {{"the original's own label", reference, own, own},
               {"a copy taken with its label", copyWithLabel, own, copied},
               {"a copy taken alone", copyAlone, own, own},
               {"a link to a label of another text", copyLinkedElsewhere, other, other},
               {"a link to a handle the drawing does not know", copyWithLabel, "FFFF0", "FFFF0"},
               {"no link", copyWithLabel, "", ""}};
  for (const Case& c : cases)
    EXPECT_EQ(LabelToReplace(app.get(), c.block, "LHP-900", c.link), c.replaced) << c.name;
}

// A link that names another product's label (under the other kind's key, or
// with another label text) leaves that label to its product.
TEST_F(OldLabelTest, AnotherProductsLabelStays) {
  AcDbObjectId device = Placed(kDevice, AcGePoint3d(3000, 0, 2700));
  AcDbObjectId deviceLabel = Linked(device, KERLO_DEVICE_TEXT_KEY);
  ASSERT_FALSE(deviceLabel.isNull());
  AcDbObjectId lateLight = Placed(kLight, AcGePoint3d(6000, 0, 2700));
  AcDbObjectId lateLabel = Linked(lateLight);
  struct Case {
    const char* name;
    AcDbObjectId edited, named;
    const char* was;
  } cases[] = {
      {"a device naming a light's label", device, label, "PL-180W"},
      {"a light naming a device's label", reference, deviceLabel, "LHP-900"},
      {"a light made before another light's label", reference, lateLabel, "LHP-900"},
      {"a device naming a light's label with the light's text", device, label, "LHP-900"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Delete(ObjectIdToHandleText(c.named), c.edited, c.was), 0) << c.name;
    EXPECT_FALSE(c.named.isErased()) << c.name;
  }
  EXPECT_EQ(Linked(reference), label);
  EXPECT_EQ(Linked(device, KERLO_DEVICE_TEXT_KEY), deviceLabel);
  EXPECT_EQ(Linked(lateLight), lateLabel);
}

TEST_F(OldLabelTest, ALabelWhoseTextIsNotThisBlocksStays) {
  for (const char* was : {"LHP-1200", "", "lhp-900"}) {
    EXPECT_EQ(Delete(ObjectIdToHandleText(label), AcDbObjectId(), was), 0) << was;
    EXPECT_FALSE(label.isErased()) << was;
  }
}

TEST_F(OldLabelTest, ALabelThatIsGoneCountsAsDeleted) {
  // Erased by the user, or a handle the drawing never had (hexadecimal or not,
  // as long as the longest handle and longer).
  Erase(label);
  for (const std::string& handle : {ObjectIdToHandleText(label), std::string("FFFF0"), std::string("FFFFFFFFFFFFFFFF"),
                                    std::string("FFFFFFFFFFFFFFFF1"), std::string("not a handle")}) {
    int result = -1;
    EXPECT_NO_THROW(result = Delete(handle)) << handle;
    EXPECT_EQ(result, 0) << handle;
  }
}
