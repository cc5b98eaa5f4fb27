// Layers, picking one object, the last object, and model space appends.
#include "DrawingSession.h"
#include "DrawingSpace.h"
#include "Layers.h"
#include "Picking.h"

#include <string.h>

#include <string>

namespace {

class LayersTest : public DrawingSession {
protected:
  // Looks the name up in the layer table and returns the record opened for read, which the caller
  // must close; EXPECT is used rather than ASSERT because gtest's ASSERT macros can only return
  // from a void function.
  static AcDbLayerTableRecord* OpenLayer(const wchar_t* name) {
    AcDbLayerTable* table = nullptr;
    EXPECT_EQ(db()->getLayerTable(table, AcDb::kForRead), Acad::eOk);
    AcDbLayerTableRecord* layer = nullptr;
    Acad::ErrorStatus es = table->getAt(name, layer, AcDb::kForRead);
    // The table is closed before the lookup's status is checked, so it is closed whether or not
    // the layer was found.
    table->close();
    EXPECT_EQ(es, Acad::eOk);
    return layer;
  }
};

}  // namespace

// ASCII letters become capitals and the high bytes \xE4, \xF6 and \xE5 each lose 0x20, while \xFC,
// the space, the hyphen and the digit stay as they are.
TEST(NameToUpper, LettersAndThreeLatinOneLettersOnly) {
  char name[] = "kerlo \xE4\xF6\xE5\xFC-9z";
  EXPECT_STREQ(name_toupper(name), "KERLO \xC4\xD6\xC5\xFC-9Z");
}

// layer_create returns 0 on success, and the new record takes the given colour index and the id of
// the CONTINUOUS linetype.
TEST_F(LayersTest, NewLayerIsThawedOnUnlockedWithColourAndContinuous) {
  ASSERT_EQ(layer_create("Kerlo", 3), 0);
  AcDbLayerTableRecord* layer = OpenLayer(L"Kerlo");
  ASSERT_NE(layer, nullptr);
  EXPECT_STREQ(layer->name(), L"Kerlo");
  EXPECT_FALSE(layer->isFrozen());
  EXPECT_FALSE(layer->isOff());
  EXPECT_FALSE(layer->isLocked());
  EXPECT_FALSE(layer->VPDFLT());
  EXPECT_EQ(layer->colorIndex(), 3);
  AcDbLinetypeTable* linetypes = nullptr;
  ASSERT_EQ(db()->getLinetypeTable(linetypes), Acad::eOk);
  AcDbObjectId continuous;
  EXPECT_EQ(linetypes->getAt(L"CONTINUOUS", continuous), Acad::eOk);
  linetypes->close();
  EXPECT_EQ(layer->linetypeObjectId(), continuous);
  layer->close();
}

// A second create whose name differs only in case still returns 0 but neither recolours nor
// renames the first layer.
TEST_F(LayersTest, ExistingLayerIsLeftAsItIs) {
  ASSERT_EQ(layer_create("Kerlo", 3), 0);
  EXPECT_EQ(layer_create("KERLO", 5), 0);
  AcDbLayerTableRecord* layer = OpenLayer(L"Kerlo");
  EXPECT_EQ(layer->colorIndex(), 3);
  EXPECT_STREQ(layer->name(), L"Kerlo");
  layer->close();
}

// A name containing '<' or a null name makes layer_create return -1, and the rejected name is not
// found afterwards.
TEST_F(LayersTest, ALayerThatCannotBeAddedIsAFailure) {
  EXPECT_EQ(layer_create("bad<name", 7), -1);
  EXPECT_EQ(layer_create(nullptr, 7), -1);
  EXPECT_EQ(layer_exists("bad<name"), 0);
}

// The name is stored in the case it was given, yet layer_exists and layer_get_id find it in any
// case; a missing name gives -1 and a null id.
TEST_F(LayersTest, LowerCaseNameIsKeptAndFoundByUpperCaseLookup) {
  ASSERT_EQ(layer_create("kerlo", 7), 0);
  EXPECT_EQ(layer_exists("kerlo"), 1);
  EXPECT_EQ(layer_exists("KERLO"), 1);
  EXPECT_EQ(layer_exists("other"), 0);
  AcDbObjectId id;
  ASSERT_EQ(layer_get_id("Kerlo", &id), 0);
  char name[64];
  ASSERT_EQ(layer_get_name(name, sizeof name, id), 0);
  EXPECT_STREQ(name, "kerlo");
  EXPECT_EQ(layer_get_id("missing", &id), -1);
  EXPECT_TRUE(id.isNull());
}

// For an id that is no layer, here a line, layer_get_name returns -1 and leaves an empty string.
TEST_F(LayersTest, NameOfAnIdThatIsNoLayerIsEmpty) {
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  char name[64] = "x";
  EXPECT_EQ(layer_get_name(name, sizeof name, line), -1);
  EXPECT_STREQ(name, "");
  ASSERT_EQ(layer_create("A-very-long-layer-name", 7), 0);
  AcDbObjectId id;
  ASSERT_EQ(layer_get_id("a-very-long-layer-name", &id), 0);
  // A six-byte buffer receives a cut name, yet the call still returns 0.
  char small[6];
  EXPECT_EQ(layer_get_name(small, sizeof small, id), 0);
  EXPECT_STREQ(small, "A-v");  // at most size - 2 bytes written, the terminator among them
}

// Each case starts from on, unlocked and thawed, so its flags alone decide the state;
// layer_is_usable is 1 only when the layer ends up neither off nor locked.
TEST_F(LayersTest, StateFlagsApplyInTheirOrder) {
  ASSERT_EQ(layer_create("Kerlo", 7), 0);
  struct Case {
    int flags;
    bool off, locked, usable;
  } cases[] = {
      {LAYER_OFF, true, false, false},
      {LAYER_OFF | LAYER_ON, false, false, true},  // on wins: applied after off
      {LAYER_LOCK, false, true, false},
      {LAYER_LOCK | LAYER_UNLOCK, false, false, true},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(layer_set_state("kerlo", LAYER_ON | LAYER_UNLOCK | LAYER_THAW), 0);
    EXPECT_EQ(layer_set_state("kerlo", c.flags), 0);
    AcDbLayerTableRecord* layer = OpenLayer(L"Kerlo");
    EXPECT_EQ(layer->isOff(), c.off) << c.flags;
    EXPECT_EQ(layer->isLocked(), c.locked) << c.flags;
    layer->close();
    EXPECT_EQ(layer_is_usable("Kerlo"), c.usable ? 1 : 0) << c.flags;
  }
  // An unknown layer makes layer_set_state return -2, while layer_is_usable still answers 1 for
  // it.
  EXPECT_EQ(layer_set_state("missing", LAYER_ON), -2);
  EXPECT_EQ(layer_is_usable("missing"), 1);
}

// The scripted answer picks the last entity, which is the line just added; the prompt must reach
// the transcript, and the entity comes back open for the caller to close.
TEST_F(LayersTest, PickOpensThePickedObjectAndFreesTheSelection) {
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  Answer("pick last");
  AcDbEntity* entity = entity_pick_one("\nKerlo: Select Kerlo object:", AcDb::kForRead);
  ASSERT_NE(entity, nullptr);
  EXPECT_EQ(entity->objectId(), line);
  EXPECT_TRUE(entity->isReadEnabled());
  entity->close();
  EXPECT_NE(Transcript().find("Kerlo: Select Kerlo object:"), std::string::npos);
}

TEST_F(LayersTest, PickCancelledOrEmptyGivesNull) {
  AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  for (const char* answer : {"pick Esc", "pick Enter"}) {
    Answer(answer);
    EXPECT_EQ(entity_pick_one("\nKerlo: Select Kerlo object:", AcDb::kForRead), nullptr) << answer;
  }
}

// In a drawing with no entities, entity_get_last is null; after modelspace_append it gives the
// appended line, whose end point shows x, y and z were taken in that order.
TEST_F(LayersTest, LastEntityAndModelSpaceAppend) {
  EXPECT_TRUE(entity_get_last().isNull());
  AcDbLine* line = new AcDbLine(point_from_xyz(1, 2, 3), point_from_xyz(4, 5, 6));
  ASSERT_EQ(modelspace_append(line), Acad::eOk);
  AcDbObjectId last = entity_get_last();
  ASSERT_FALSE(last.isNull());
  AcDbLine* opened = nullptr;
  ASSERT_EQ(acdbOpenObject(opened, last, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(opened->endPoint(), AcGePoint3d(4, 5, 6));
  opened->close();
  EXPECT_EQ(vector_from_xyz(1, 0, 0), AcGeVector3d::kXAxis);
}
