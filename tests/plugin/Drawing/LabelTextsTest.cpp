// Label texts of placed lights and devices: where the label goes, what it
// says, its own record and the link from the block, the device label rules,
// and failures that are reported and leave no half link.
#include "DrawingBlocks.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "LabelTexts.h"
#include "StandingLabel.h"
#include "TempFolder.h"
#include "XData.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <math.h>

#include <memory>
#include <string>

namespace {

const double kPi = 3.14159265358979323846;

// Light records carry IHoodType 1 and device records IHoodType 2, with the product id placed
// verbatim.
std::string LightRecord(const std::string& productId) {
  return "<light IHoodType=\"1\"><wlx_class_id>110</wlx_class_id><family_id>LHP-*</family_id><product_id>" +
         productId + "</product_id></light>";
}

std::string DeviceRecord(const std::string& productId) {
  return "<device IHoodType=\"2\"><wlx_class_id>ASD</wlx_class_id><family_id>F-*</family_id><product_id>" +
         productId + "</product_id></device>";
}

class LabelTextsTest : public DrawingSession {
 protected:
  void SetUp() override {
    DrawingSession::SetUp();
    app.reset(new KerloApp);
  }
  void TearDown() override {
    app.reset();
    DrawingSession::TearDown();
  }

  // The label the block links to under key; null when there is no link.
  AcDbObjectId LinkedLabel(AcDbObjectId reference, const char* key) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, reference, AcDb::kForRead), Acad::eOk);
    char handle[64] = "";
    const int found = GetXDataValue(object, KERLO_XDATA_APP, key, handle, sizeof handle);
    object->close();
    AcDbObjectId id;
    if (found <= 0) return id;
    db()->getAcDbObjectId(id, false, AcDbHandle(acstubFromUtf8(handle).c_str()));
    return id;
  }
  // A reference to the block at the position, turned, with the record stored
  // and labelled after it; the label it links to under key goes to label.
  AcDbObjectId PlaceLabelled(AcDbObjectId block, const AcGePoint3d& position, double turned,
                             const std::string& record, const char* key, AcDbObjectId& label) {
    // Places the reference, stores the record, then labels it from the stored record, in that
    // order, because the label is read back from what is stored.
    const AcDbObjectId reference = PlaceReference(block, position, turned);
    ticpp::Document document;
    document.Parse(record);
    EXPECT_EQ(WriteXData(app.get(), reference, document.FirstChildElement()), 0);
    EXPECT_EQ(LabelFromStoredRecord(*app, reference), 0);
    label = LinkedLabel(reference, key);
    return reference;
  }
  // Links the block to the handle under key, as a stale link would.
  static void SetLink(AcDbObjectId reference, const char* key, const char* handle) {
    AcDbObject* object = nullptr;
    ASSERT_EQ(acdbOpenObject(object, reference, AcDb::kForWrite), Acad::eOk);
    EXPECT_GE(SetXDataValue(object, KERLO_XDATA_APP, key, handle), 0);
    object->close();
  }
  // The string entries of the label's XData, joined.
  static std::string StoredText(AcDbObjectId label) {
    AcDbObject* object = nullptr;
    EXPECT_EQ(acdbOpenObject(object, label, AcDb::kForRead), Acad::eOk);
    std::string text;
    if (object) {
      // The joined text shows the stored layout: an L1= entry holding the record, then a Lines=
      // entry.
      GetXDataText(object, KERLO_XDATA_APP, text);
      object->close();
    }
    return text;
  }
  // The label's own record, "" when it has none.
  std::string LabelRecord(AcDbObjectId label) {
    // ReadXData returns 0 on success and fills record under the "block" parent.
    ticpp::Element parent("block"), record;
    return ReadXData(app.get(), label, &parent, &record) == 0 ? record.ToString() : "";
  }

  KerloAppEnvironment env;
  std::unique_ptr<KerloApp> app;
};

struct TextSeen {
  AcGePoint3d position, alignment;
  // The -1 modes mark a text that could not be read.
  int horizontal = -1, vertical = -1;
  double height = 0, rotation = 0;
  std::string text, layer, style;
};

TextSeen ReadText(AcDbObjectId id) {
  TextSeen seen;
  AcDbText* text = nullptr;
  EXPECT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
  // A failed open returns the defaults, so every field check fails visibly.
  if (!text) return seen;
  seen.position = text->position();
  seen.alignment = text->alignmentPoint();
  seen.horizontal = text->horizontalMode();
  seen.vertical = text->verticalMode();
  seen.height = text->height();
  seen.rotation = text->rotation();
  seen.text = acstubToUtf8(text->textString());
  seen.layer = acstubToUtf8(text->layer());
  AcDbTextStyleTableRecord* style = nullptr;
  // The style's name is read from the text style record that the text refers to.
  if (acdbOpenObject(style, text->textStyle(), AcDb::kForRead) == Acad::eOk) {
    seen.style = acstubToUtf8(style->name());
    style->close();
  }
  text->close();
  return seen;
}

void ExpectPoint(const AcGePoint3d& p, double x, double y, double z) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
  EXPECT_NEAR(p.z, z, 1e-9);
}

}  // namespace

TEST(DeviceLabelRules, LabelsByProductIdPrefix) {
  struct Case {
    const char* id;
    const char* label;
  } cases[] = {{"Arvena Lux 1 1200", "53W"},        {"Arvena Lux 2 2400", "53W    53W"},
               {"Arvena Lux 2", "53W    53W"},      {"arvena lux 1", nullptr},
               {"Arvena Lux 3 1200", nullptr},      {"QTS-2+6+UV", "PL-180W"},
               {"QTS-7+1+UV", "PL-180W"},           {"QTS-8+UV", "PL-180W"},
               {"QTS-8+UV-02", "PL-180W"},          {"QTS-8", nullptr},
               {"QTS-1+7+UV", nullptr},             {"CDR-160", nullptr},
               {"", nullptr}};
  for (const Case& c : cases) {
    const char* label = DeviceLabelForProduct(c.id);
    if (c.label)
      EXPECT_STREQ(label, c.label) << c.id;
    else
      EXPECT_EQ(label, nullptr) << c.id;
  }
  EXPECT_EQ(DeviceLabelForProduct(nullptr), nullptr);
}

TEST_F(LabelTextsTest, ALightIsLabelledAboveItsBlockAndLinked) {
  struct Case {
    double lowZ, highZ, labelZ;
  } cases[] = {{0, 300, 3001},       // extents reach 3000 above an insertion point at 2700
               {-500, -100, 2701}};  // a block wholly below its insertion point
  // The label's Z is one above the higher of the block's top and the insertion point: 2700 + 300 =
  // 3000 gives 3001, and a block wholly below the point gives 2700 + 1 = 2701.
  int n = 0;
  for (const Case& c : cases) {
    // Each case defines its block under a fresh name, since the previous case's name is already
    // taken.
    std::wstring name = L"Light" + std::to_wstring(n++);
    AcDbObjectId block = MakeLineBlock(name.c_str(), AcGePoint3d(0, 0, c.lowZ), AcGePoint3d(100, 100, c.highZ));
    AcDbObjectId reference = PlaceReference(block, AcGePoint3d(10, 20, 2700), kPi / 6);
    ASSERT_EQ(InsertLightText(*app, LightRecord("LHP-900").c_str(), reference), 0);

    AcDbObjectId label = LinkedLabel(reference, KERLO_LIGHT_TEXT_KEY);
    ASSERT_FALSE(label.isNull());
    const TextSeen seen = ReadText(label);
    // The label stands at the insertion point's X and Y, and its rotation follows the reference's
    // pi/6.
    ExpectPoint(seen.position, 10, 20, c.labelZ);
    ExpectPoint(seen.alignment, 10, 20, c.labelZ);
    EXPECT_EQ(seen.text, "LHP-900");
    EXPECT_EQ(seen.horizontal, 4);
    EXPECT_EQ(seen.vertical, 2);
    EXPECT_EQ(seen.height, 100);
    EXPECT_NEAR(seen.rotation, kPi / 6, 1e-12);
    EXPECT_EQ(seen.layer, "Kerlo");
    EXPECT_EQ(seen.style, "STANDARD");
    // The label's own record is a text element holding what it says.
    EXPECT_EQ(LabelRecord(label), "<text>LHP-900</text>");
  }
}

TEST_F(LabelTextsTest, ATurnedDeviceIsLabelledBesideItsBlock) {
  // Unturned, the block spans 400 in Y: the label is 200 + 100 from the
  // insertion point, along the block's own Y axis (here the negative X axis).
  AcDbObjectId block = MakeLineBlock(L"Panel", AcGePoint3d(-600, -200, 0), AcGePoint3d(600, 200, 120));
  AcDbObjectId reference = PlaceReference(block, AcGePoint3d(1000, 2000, 2350), kPi / 2);
  ASSERT_EQ(InsertDeviceText(*app, DeviceRecord("Arvena Lux 2 2400").c_str(), reference), 0);
  AcDbObjectId label = LinkedLabel(reference, KERLO_DEVICE_TEXT_KEY);
  ASSERT_FALSE(label.isNull());
  const TextSeen seen = ReadText(label);
  // 300 along the block's Y axis, turned by pi/2, moves X from 1000 to 700. Z stays at the
  // insertion point, and the vertical mode is 1, unlike a light's 2.
  ExpectPoint(seen.position, 700, 2000, 2350);
  EXPECT_EQ(seen.text, "53W    53W");
  EXPECT_EQ(seen.vertical, 1);
  EXPECT_EQ(seen.horizontal, 4);
  EXPECT_NEAR(seen.rotation, kPi / 2, 1e-12);
  EXPECT_EQ(StoredText(label), "L1=<text>53W    53W</text>Lines=1") << "the blanks are kept";
  // The block keeps its rotation.
  AcDbBlockReference* placed = nullptr;
  ASSERT_EQ(acdbOpenObject(placed, reference, AcDb::kForRead), Acad::eOk);
  EXPECT_NEAR(placed->rotation(), kPi / 2, 1e-12);
  placed->close();
}

TEST_F(LabelTextsTest, ADeviceWithoutALabelRuleGetsNoLabel) {
  AcDbObjectId block = MakeLineBlock(L"Diffuser", AcGePoint3d(-80, -80, 0), AcGePoint3d(80, 80, 50));
  AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2400));
  // Without a label rule the call still succeeds with 0 but links nothing. The reference remains
  // the last entity.
  EXPECT_EQ(InsertDeviceText(*app, DeviceRecord("arvena lux 1").c_str(), reference), 0);
  EXPECT_TRUE(LinkedLabel(reference, KERLO_DEVICE_TEXT_KEY).isNull());
  EXPECT_EQ(acstubLastEntity(), reference) << "no text made";
}

TEST_F(LabelTextsTest, AnIdWithAnAmpersandGetsAReadableRecordAndALink) {
  AcDbObjectId block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
  // The record holds an escaped ampersand. The shown text and the parsed label record unescape it,
  // while the raw stored XData keeps the escaped form.
  ASSERT_EQ(InsertLightText(*app, LightRecord("A&amp;B").c_str(), reference), 0) << Transcript();
  AcDbObjectId label = LinkedLabel(reference, KERLO_LIGHT_TEXT_KEY);
  ASSERT_FALSE(label.isNull());
  EXPECT_EQ(ReadText(label).text, "A&B");
  ticpp::Document record;
  record.Parse(LabelRecord(label));
  EXPECT_EQ(record.FirstChildElement().Value(), "text");
  EXPECT_EQ(record.FirstChildElement().GetText(false), "A&B");
  EXPECT_EQ(StoredText(label), "L1=<text>A&amp;B</text>Lines=1");
}

TEST_F(LabelTextsTest, WhatCannotBeLabelled) {
  AcDbObjectId block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  // A null or empty record, or a null reference id, fails with -1 and prints nothing.
  EXPECT_EQ(InsertLightText(*app, nullptr, reference), -1);
  EXPECT_EQ(InsertLightText(*app, "", reference), -1);
  EXPECT_EQ(InsertLightText(*app, LightRecord("LHP-900").c_str(), AcDbObjectId()), -1);
  EXPECT_EQ(InsertDeviceText(*app, DeviceRecord("QTS-8+UV").c_str(), AcDbObjectId()), -1);
  EXPECT_EQ(Transcript(), "") << "nothing to report yet";

  EXPECT_EQ(InsertLightText(*app, LightRecord("LHP-900").c_str(), line), -1);
  // A line as the target, or a device record without a product id, is reported under the
  // function's name.
  EXPECT_EQ(InsertDeviceText(*app, "<device/>", reference), -1);
  const std::string printed = Transcript();
  EXPECT_NE(printed.find("InsertLightText Can't cast to block reference object"), std::string::npos) << printed;
  EXPECT_NE(printed.find("InsertDeviceText"), std::string::npos) << printed;
}

TEST_F(LabelTextsTest, AMissingStyleIsReportedAndLeavesNoLink) {
  AcDbObjectId block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
  AcDbTextStyleTable* table = nullptr;
  AcDbTextStyleTableRecord* style = nullptr;
  ASSERT_EQ(db()->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(table->getAt(L"STANDARD", style, AcDb::kForWrite), Acad::eOk);
  table->close();
  // Erasing STANDARD makes AddText fail inside InsertLightText.
  style->erase();
  style->close();
  EXPECT_EQ(InsertLightText(*app, LightRecord("LHP-900").c_str(), reference), -1);
  const std::string printed = Transcript();
  EXPECT_NE(printed.find("AddText Can't find style 'STANDARD'"), std::string::npos) << printed;
  // Both the inner AddText message and the outer one appear.
  EXPECT_NE(printed.find("InsertLightText Can't add text object"), std::string::npos) << printed;
  EXPECT_TRUE(LinkedLabel(reference, KERLO_LIGHT_TEXT_KEY).isNull());
}

TEST_F(LabelTextsTest, AFailedRecordWriteIsReportedAndLeavesNoLink) {
  AcDbObjectId block = MakeLineBlock(L"Light", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  int failures = 0, successes = 0;
  // A fresh reference per run, so earlier runs leave no link behind. The loop expects both
  // outcomes within 30 allocations.
  for (int n = 1; n <= 30; ++n) {
    AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
    acstubClearTranscript();
    acstubFailAllocation(n);
    const int rc = InsertLightText(*app, LightRecord("LHP-900").c_str(), reference);
    acstubFailAllocation(0);
    AcDbObjectId label = LinkedLabel(reference, KERLO_LIGHT_TEXT_KEY);
    if (rc == 0) {
      ++successes;
      ASSERT_FALSE(label.isNull()) << "allocation " << n;
      EXPECT_EQ(LabelRecord(label), "<text>LHP-900</text>") << "allocation " << n;
    } else {
      ++failures;
      EXPECT_EQ(rc, -1);
      // A failed run leaves no link at all, never a link to a label without its record.
      EXPECT_TRUE(label.isNull()) << "allocation " << n;
      EXPECT_NE(Transcript().find("InsertLightText"), std::string::npos) << "allocation " << n;
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(successes, 0);
}

TEST(LabelOfRecord, TheLabelAProductsRecordGives) {
  struct Case {
    std::string record, label;
  } cases[] = {{LightRecord("LHP-900"), "LHP-900"},
               {DeviceRecord("Arvena Lux 2 2400"), "53W    53W"},
               {DeviceRecord("QTS-8+UV"), "PL-180W"},
               {DeviceRecord("CDR-160"), ""},
               {"<hood><product_id>HMI-1500</product_id></hood>", ""},
               {"<light IHoodType=\"1\"/>", ""}};
  for (const Case& c : cases) {
    ticpp::Document document;
    document.Parse(c.record);
    EXPECT_EQ(LabelOfRecord(document.FirstChildElement()), c.label) << c.record;
  }
}

TEST_F(LabelTextsTest, ABlockIsLabelledAfterItsStoredRecord) {
  AcDbObjectId block = MakeLineBlock(L"Product", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  struct Case {
    std::string record;
    int result;
    const char* key;
    const char* label;
  } cases[] = {{LightRecord("LHP-900"), 0, KERLO_LIGHT_TEXT_KEY, "LHP-900"},
               {DeviceRecord("QTS-8+UV"), 0, KERLO_DEVICE_TEXT_KEY, "PL-180W"},
               {DeviceRecord("CDR-160"), 0, KERLO_DEVICE_TEXT_KEY, nullptr},
               {"<hood><product_id>HMI-1500</product_id></hood>", -1, KERLO_LIGHT_TEXT_KEY, nullptr},
               {"", -1, KERLO_LIGHT_TEXT_KEY, nullptr}};
  for (const Case& c : cases) {
    AcDbObjectId reference = PlaceReference(block, AcGePoint3d(0, 0, 2700));
    // The empty case stores nothing on the reference.
    if (!c.record.empty()) {
      ticpp::Document document;
      document.Parse(c.record);
      ASSERT_EQ(WriteXData(app.get(), reference, document.FirstChildElement()), 0);
    }
    EXPECT_EQ(LabelFromStoredRecord(*app, reference), c.result) << c.record;
    AcDbObjectId label = LinkedLabel(reference, c.key);
    // A link exists exactly when a label is expected.
    EXPECT_EQ(label.isNull(), c.label == nullptr) << c.record;
    if (c.label && !label.isNull()) {
      EXPECT_EQ(ReadText(label).text, c.label);
    }
  }
}

TEST_F(LabelTextsTest, ACopiedLabelOnTheBlocksSpotIsLinkedNotDoubled) {
  // The block was labelled, then its link was lost to another label (as a
  // copy taken with its label links to its original's): the label left on
  // the spot is linked again only when it stands exactly there, turned with
  // the block, and says the block's label.
  AcDbObjectId block = MakeLineBlock(L"Product", AcGePoint3d(0, 0, 0), AcGePoint3d(100, 100, 60));
  struct Case {
    const char* what;
    std::string record;
    const char* key;
    AcGeVector3d moved;
    double turned;
    const char* says;  // the label's record after the copy; nullptr: unchanged
    bool linked;
  } cases[] = {
      {"a light's label on its spot", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, {0, 0, 0}, 0, nullptr, true},
      {"a device's label on its spot", DeviceRecord("QTS-8+UV"), KERLO_DEVICE_TEXT_KEY, {0, 0, 0}, 0, nullptr, true},
      {"a label off by far less than the tolerance", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, {1e-9, 0, 0}, 0,
       nullptr, true},
      {"a label moved away", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, {0.001, 0, 0}, 0, nullptr, false},
      {"a label moved up", DeviceRecord("QTS-8+UV"), KERLO_DEVICE_TEXT_KEY, {0, 0, 1}, 0, nullptr, false},
      {"a label turned", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, {0, 0, 0}, 0.001, nullptr, false},
      {"a label saying another", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, {0, 0, 0}, 0, "LHP-1200", false}};
  int n = 0;
  for (const Case& c : cases) {
    AcDbObjectId copied;
    const AcDbObjectId reference =
        PlaceLabelled(block, AcGePoint3d(5000 * n++, 0, 2700), kPi / 6, c.record, c.key, copied);
    ASSERT_FALSE(copied.isNull()) << c.what;
    AcDbText* text = nullptr;
    ASSERT_EQ(acdbOpenObject(text, copied, AcDb::kForWrite), Acad::eOk) << c.what;
    // Both points move by the same amount, so the text keeps its alignment. The turn adds to the
    // rotation alone.
    text->setPosition(text->position() + c.moved);
    text->setAlignmentPoint(text->alignmentPoint() + c.moved);
    text->setRotation(text->rotation() + c.turned);
    text->close();
    // Rewriting the label's record makes it say another product.
    if (c.says) ASSERT_EQ(WriteXData(app.get(), copied, ticpp::Element("text", c.says)), 0) << c.what;
    SetLink(reference, c.key, "FFFF");

    // Every case ends with a link. When the standing label does not match, a new one is made, so
    // label != copied. 1e-9 along X still matches, while 0.001 of shift or turn does not.
    ASSERT_EQ(LabelFromStoredRecord(*app, reference), 0) << c.what;
    const AcDbObjectId label = LinkedLabel(reference, c.key);
    EXPECT_FALSE(label.isNull()) << c.what;
    EXPECT_EQ(label == copied, c.linked) << c.what;
  }
}

namespace {

// DBMOD: 1 once an object of the drawing was changed since it was saved.
int DrawingChanged() {
  // Zeroed so that a failed read leaves 0 in rint.
  resbuf value = {};
  EXPECT_EQ(acedGetVar(L"DBMOD", &value), RTNORM);
  return value.resval.rint;
}

// Puts the entity on a new layer of that name and locks the layer.
void PutOnLockedLayer(AcDbObjectId id, const wchar_t* name) {
  // The new layer is added and the table closed. Only after the entity is moved onto the layer and
  // closed is the still-open layer record locked and closed.
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbLayerTable* table = nullptr;
  ASSERT_EQ(db->getLayerTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbLayerTableRecord* layer = new AcDbLayerTableRecord;
  layer->setName(name);
  EXPECT_EQ(table->add(layer), Acad::eOk);
  table->close();
  AcDbEntity* entity = nullptr;
  ASSERT_EQ(acdbOpenObject(entity, id, AcDb::kForWrite), Acad::eOk);
  EXPECT_EQ(entity->setLayer(name), Acad::eOk);
  entity->close();
  layer->setIsLocked(true);
  layer->close();
}

}  // namespace

TEST_F(LabelTextsTest, TheSearchForAStandingLabelOnlyReadsTheBlock) {
  // An edit looks for the label on the spot of blocks it may not change: the
  // search must leave them and the drawing as they were, and it must also
  // find the label of a block that cannot be written just now.
  AcDbObjectId block = MakeLineBlock(L"Product", AcGePoint3d(-300, -150, 0), AcGePoint3d(300, 250, 60));
  struct Case {
    const char* what;
    std::string record;
    const char* key;
    double turned;
    bool locked;      // the block lies on a locked layer
    bool heldOpen;    // someone holds the block open for reading
  } cases[] = {
      {"a turned device", DeviceRecord("QTS-8+UV"), KERLO_DEVICE_TEXT_KEY, kPi / 6, false, false},
      {"a turned light", LightRecord("LHP-900"), KERLO_LIGHT_TEXT_KEY, 1.0, false, false},
      {"a device on a locked layer", DeviceRecord("Arvena Lux 1 1200"), KERLO_DEVICE_TEXT_KEY, 2.5, true, false},
      {"a device held open for reading", DeviceRecord("QTS-8+UV"), KERLO_DEVICE_TEXT_KEY, 4.0, false, true}};
  // Holds the DXF file. Saving clears DBMOD, so any change made by the search shows afterwards.
  TempFolder folder;
  int n = 0;
  for (const Case& c : cases) {
    AcDbObjectId label;
    const AcDbObjectId reference =
        PlaceLabelled(block, AcGePoint3d(5000 * n++, 0, 2700), c.turned, c.record, c.key, label);
    ASSERT_FALSE(label.isNull()) << c.what;
    if (c.locked) PutOnLockedLayer(reference, L"Locked");
    std::string error;
    ASSERT_TRUE(acstubSaveDxf(db(), acstubFromUtf8(folder.file("saved.dxf")), error)) << error;
    ASSERT_EQ(DrawingChanged(), 0) << c.what;

    AcDbBlockReference* held = nullptr;
    // The reference stays open for read during the search, which must still find its label.
    if (c.heldOpen) {
      ASSERT_EQ(acdbOpenObject(held, reference, AcDb::kForRead), Acad::eOk);
    }
    // The search returns the label that the block links to.
    EXPECT_EQ(StandingLabel(*app, reference), label) << c.what;
    if (held) held->close();

    EXPECT_EQ(DrawingChanged(), 0) << c.what << ": the search changed the drawing";
    AcDbBlockReference* placed = nullptr;
    ASSERT_EQ(acdbOpenObject(placed, reference, AcDb::kForRead), Acad::eOk);
    // An exact comparison: the search leaves the rotation unchanged, not even re-rounded.
    EXPECT_EQ(placed->rotation(), c.turned) << c.what;
    placed->close();
  }
}
