// Removing an edited product's old label: only the single-line text with a
// "text" record that no other block links to is erased; whatever else the link
// names stays, and a label that is gone already counts as deleted.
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

class OldLabelTest : public DrawingSession {
 public:
  void SetUp() override {
    DrawingSession::SetUp();
    app.reset(new KerloApp);
    AcDbObjectId block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
    reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
    ASSERT_EQ(InsertLightText(*app, kLight, reference), 0);
    label = Linked(reference);
    ASSERT_FALSE(label.isNull());
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  AcDbObjectId Linked(AcDbObjectId block) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, block, AcDb::kForRead), Acad::eOk);
    char handle[64] = "";
    const int found = object ? GetXDataValue(object, KERLO_XDATA_APP, KERLO_LIGHT_TEXT_KEY, handle, sizeof handle) : -1;
    if (object) object->close();
    AcDbObjectId id;
    if (found > 0) db()->getAcDbObjectId(id, false, AcDbHandle(acstubFromUtf8(handle).c_str()));
    return id;
  }
  // A copy of the light: another reference that carries the same link.
  AcDbObjectId CopyWithTheLink() {
    AcDbBlockReference* original = nullptr;
    EXPECT_EQ(acdbOpenObject(original, reference, AcDb::kForRead), Acad::eOk);
    AcDbBlockReference* copy = new AcDbBlockReference(original->position(), original->blockTableRecord());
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
  int Delete(const std::string& handle) {
    return DeleteOldLabel(app.get(), reference, KERLO_LIGHT_TEXT_KEY, handle.c_str());
  }
  static void Erase(AcDbObjectId id) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, id, AcDb::kForWrite), Acad::eOk);
    object->erase();
    object->close();
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
  AcDbObjectId reference, label;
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

TEST_F(OldLabelTest, ALabelThatACopyAlsoLinksToStays) {
  AcDbObjectId copy = CopyWithTheLink();
  ASSERT_EQ(Linked(copy), label);
  EXPECT_EQ(Delete(ObjectIdToHandleText(label)), 0);
  EXPECT_FALSE(label.isErased());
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
