// Drawing-space operations: the space a new entity goes to, texts and
// multi-line texts with their properties, a missing style or an unreadable
// viewport reported, handles as text, integer system variables.
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "KerloApp.h"
#include "Layers.h"

#include <acad/AcDbEntities.h>
#include <acad/aced.h>

namespace {

// Fixture over DrawingSession whose helpers read or erase objects of the session's database
// through db(); TearDown puts back the view state that the tests change.
class DrawingTextsTest : public DrawingSession {
 protected:
  void TearDown() override {
    // Restores viewport 2 as readable and TILEMODE on before the base teardown, so a case that
    // leaves paper space or an unreadable CVPORT does not change where later tests append.
    acstubSetCvport(2, true);
    db()->setTilemode(true);
    DrawingSession::TearDown();
  }
  // The name of the block table record that owns the entity.
  static std::string SpaceOf(AcDbObjectId id) {
    AcDbEntity* entity = nullptr;
    // Returns "" when either open fails, so the caller's comparison with a space name fails as a
    // mismatch and does not dereference a null pointer.
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return "";
    // The owner id is taken before close(), because the entity pointer must not be used once it is
    // closed.
    AcDbObjectId owner = entity->blockId();
    entity->close();
    AcDbBlockTableRecord* space = nullptr;
    if (acdbOpenObject(space, owner, AcDb::kForRead) != Acad::eOk) return "";
    std::string name = acstubToUtf8(space->name());
    space->close();
    return name;
  }
  // Erases the named text style. The ASSERTs return from this void helper on a failed open, and
  // the test goes on with the style still present. The table is closed before the style, which was
  // opened for write, is erased and closed.
  static void RemoveStyle(const wchar_t* name) {
    AcDbTextStyleTable* table = nullptr;
    AcDbTextStyleTableRecord* style = nullptr;
    ASSERT_EQ(db()->getTextStyleTable(table, AcDb::kForRead), Acad::eOk);
    ASSERT_EQ(table->getAt(name, style, AcDb::kForWrite), Acad::eOk);
    table->close();
    style->erase();
    style->close();
  }
};

}  // namespace

TEST_F(DrawingTextsTest, TheEntityGoesToTheSpaceTheUserWorksIn) {
  // With TILEMODE on, every viewport gives model space. With it off, only viewport 1 gives paper
  // space, and viewports 2 and 3 give model space.
  struct Case {
    bool tilemode;
    int cvport;
    const char* space;
  } cases[] = {{true, 2, "*Model_Space"}, {true, 1, "*Model_Space"}, {false, 1, "*Paper_Space"},
               {false, 2, "*Model_Space"}, {false, 3, "*Model_Space"}};
  for (const Case& c : cases) {
    db()->setTilemode(c.tilemode);
    acstubSetCvport(c.cvport, true);
    // AppendToCurrentSpace returns 0 on success. The appended entity is still open, so the test
    // closes it itself.
    AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
    AcDbObjectId id;
    ASSERT_EQ(AppendToCurrentSpace(nullptr, id, line), 0);
    line->close();
    ASSERT_FALSE(id.isNull());
    // The streamed tilemode and viewport name the failing case.
    EXPECT_EQ(SpaceOf(id), c.space) << c.tilemode << " " << c.cvport;
  }
}

TEST_F(DrawingTextsTest, AnUnreadableViewportAppendsNothing) {
  // The second argument marks CVPORT as unreadable, so no space can be chosen.
  acstubSetCvport(2, false);
  AcDbLine* line = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0));
  AcDbObjectId id;
  // The failure comes back as the non-zero code 22, and the out-id stays null.
  EXPECT_EQ(AppendToCurrentSpace(nullptr, id, line), 22);
  EXPECT_TRUE(id.isNull());
  line->close();  // never appended: discarded

  AcDbObjectId text;
  // AddText goes through the same choice of space, so it returns a null id and leaves its out-id
  // null.
  EXPECT_TRUE(AddText(nullptr, text, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 100, 0, 4, 2, "x", "STANDARD",
                      "Kerlo")
                  .isNull());
  EXPECT_TRUE(text.isNull());
  // A null last entity shows that neither the line nor the text reached the drawing.
  EXPECT_EQ(acstubLastEntity(), AcDbObjectId()) << "nothing in the drawing";
}

TEST_F(DrawingTextsTest, ATextWithItsPropertiesOnANewLayer) {
  // The layer is absent before the call and present after it, so AddText creates a missing layer
  // that it is given.
  ASSERT_EQ(layer_exists("Labels"), 0);
  AcDbObjectId id;
  // Arguments in order: position, alignment point, height, rotation, horizontal mode, vertical
  // mode, UTF-8 text, style, layer. The non-ASCII text checks that the conversion to wide
  // characters and back keeps it unchanged.
  AcDbObjectId made = AddText(nullptr, id, AcGePoint3d(1, 2, 3), AcGePoint3d(4, 5, 6), 100, 0.5, 4, 1,
                              "L\xC3\xA4mp", "STANDARD", "Labels");
  ASSERT_FALSE(made.isNull());
  // The returned id and the out-parameter are the same object.
  EXPECT_EQ(made, id);
  EXPECT_EQ(layer_exists("Labels"), 1);
  AcDbText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acstubToUtf8(text->textString()), "L\xC3\xA4mp");
  EXPECT_EQ(text->position(), AcGePoint3d(1, 2, 3));
  EXPECT_EQ(text->alignmentPoint(), AcGePoint3d(4, 5, 6));
  EXPECT_EQ(text->horizontalMode(), 4);
  EXPECT_EQ(text->verticalMode(), 1);
  EXPECT_EQ(text->height(), 100);
  EXPECT_EQ(text->rotation(), 0.5);
  // The width factor is not an argument. The text keeps 1.
  EXPECT_EQ(text->widthFactor(), 1);
  EXPECT_EQ(acstubToUtf8(text->layer()), "Labels");
  text->close();
  // Adding the text asks for at least one redraw.
  EXPECT_GE(acstubRedrawCount(), 1);
}

TEST_F(DrawingTextsTest, AMultiLineTextWithItsProperties) {
  AcDbObjectId id;
  // Arguments in order: location, X direction, normal, height, rotation, width, attachment, flow
  // direction, contents, style, layer. The two vectors are not checked below.
  AcDbObjectId made = AddMText(nullptr, id, AcGePoint3d(10, 20, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1),
                               100, 0, 2000, 1, 5, "KERLO HMW-2000", "STANDARD", "Kerlo");
  ASSERT_FALSE(made.isNull());
  AcDbMText* text = nullptr;
  ASSERT_EQ(acdbOpenObject(text, id, AcDb::kForRead), Acad::eOk);
  EXPECT_EQ(acstubToUtf8(text->contents()), "KERLO HMW-2000");
  EXPECT_EQ(text->location(), AcGePoint3d(10, 20, 0));
  EXPECT_EQ(text->textHeight(), 100);
  EXPECT_EQ(text->width(), 2000);
  EXPECT_EQ(text->attachment(), 1);
  EXPECT_EQ(text->flowDirection(), 5);
  EXPECT_EQ(acstubToUtf8(text->layer()), "Kerlo");
  text->close();
}

TEST_F(DrawingTextsTest, AMissingStyleIsReportedAndMakesNothing) {
  // With STANDARD erased, both calls below fail on the style lookup.
  RemoveStyle(L"STANDARD");
  AcDbObjectId id;
  EXPECT_TRUE(AddText(nullptr, id, AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0), 100, 0, 4, 2, "x", "STANDARD", "Kerlo")
                  .isNull());
  EXPECT_TRUE(AddMText(nullptr, id, AcGePoint3d(0, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 0, 1), 100, 0, 10,
                       1, 5, "x", "STANDARD", "Kerlo")
                  .isNull());
  // An exact match: each function reports once under its own name, each message is wrapped in
  // newlines, and nothing else is printed.
  EXPECT_EQ(Transcript(),
            "\nKerlo Tarnvik plugin: AddText Can't find style 'STANDARD'\n"
            "\nKerlo Tarnvik plugin: AddMText Can't find style 'STANDARD'\n");
  EXPECT_EQ(acstubLastEntity(), AcDbObjectId());
}

TEST_F(DrawingTextsTest, HandlesAndSystemVariables) {
  AcDbObjectId line = AddToModelSpace(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 1, 0)));
  ACHAR expected[64];
  // The expected text is built from the handle's own ASCII form, so ObjectIdToHandleText must give
  // that exact form. The next check adds that only uppercase hex digits appear.
  line.handle().getIntoAsciiBuffer(expected, 64);
  EXPECT_EQ(ObjectIdToHandleText(line), acstubToUtf8(expected));
  EXPECT_EQ(ObjectIdToHandleText(line).find_first_not_of("0123456789ABCDEF"), std::string::npos);

  // The value is preset to 7 so that a reset shows: every failed read below leaves 0.
  int16_t value = 7;
  acstubSetCvport(3, true);
  EXPECT_TRUE(GetIntSysVar("CVPORT", value));
  EXPECT_EQ(value, 3);
  value = 7;
  // CLAYER is not an integer variable, so the read fails and zeroes the value.
  EXPECT_FALSE(GetIntSysVar("CLAYER", value)) << "not an integer";
  EXPECT_EQ(value, 0);
  // An unreadable CVPORT also fails and zeroes the value.
  acstubSetCvport(3, false);
  EXPECT_FALSE(GetIntSysVar("CVPORT", value));
  EXPECT_EQ(value, 0);
}
