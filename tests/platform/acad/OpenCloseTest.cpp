// The open/close rules callers rely on.
#include "support/DrawingFixture.h"

#include "TempFolder.h"

#include <functional>

using OpenClose = DrawingTest;

TEST_F(OpenClose, SeveralReadOpensAtOnceAndNoWriteUntilAllClosed) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity *a = nullptr, *b = nullptr, *w = nullptr;
  ASSERT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eOk);
  ASSERT_EQ(acdbOpenObject(b, id, AcDb::kForRead), Acad::eOk);
  // Both read opens return the same pointer.
  EXPECT_EQ(a, b);
  // A write open while any read open is held fails with eWasOpenForRead and sets the pointer to
  // null.
  EXPECT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eWasOpenForRead);
  EXPECT_EQ(w, nullptr);
  a->close();
  // Closing one of two readers still blocks the write; it succeeds only after every read open is
  // closed.
  EXPECT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eWasOpenForRead);
  b->close();
  ASSERT_EQ(acdbOpenObject(w, id, AcDb::kForWrite), Acad::eOk);
  // The reverse also holds: while the object is open for write, a read open fails with
  // eWasOpenForWrite.
  EXPECT_EQ(acdbOpenObject(a, id, AcDb::kForRead), Acad::eWasOpenForWrite);
  w->close();
  // Once every open is closed, the host's list of open objects is empty; a missed close would show
  // up here.
  EXPECT_TRUE(acstubOpenObjects().empty());
}

TEST_F(OpenClose, WritesThroughAReadOpenFailAndChangeNothing) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  AcDbCircle* c = nullptr;
  ASSERT_EQ(acdbOpenObject(c, id, AcDb::kForRead), Acad::eOk);
  // Each modifier checks for write access first and returns eNotOpenForWrite without touching the
  // object, as the radius and erase checks below confirm.
  EXPECT_EQ(c->setRadius(9), Acad::eNotOpenForWrite);
  EXPECT_EQ(c->setLayer(L"0"), Acad::eNotOpenForWrite);
  EXPECT_EQ(c->erase(), Acad::eNotOpenForWrite);
  EXPECT_EQ(c->radius(), 5);
  c->close();
  EXPECT_FALSE(id.isErased());
}

TEST_F(OpenClose, CloseOfAnObjectNeverAddedDeletesIt) {
  // Deleting twice or leaking would show under a checker; here: the object is
  // usable before close and close reports success.
  AcDbText* text = new AcDbText(AcGePoint3d(1, 2, 3), L"x");
  // An object not yet in any drawing counts as open for write, so setters succeed on it without an
  // open call.
  EXPECT_TRUE(text->isNewObject());
  EXPECT_TRUE(text->isWriteEnabled());
  EXPECT_EQ(text->setHeight(2), Acad::eOk);
  EXPECT_EQ(text->close(), Acad::eOk);
}

TEST_F(OpenClose, ErasedObjectsResolveByHandleButDoNotOpen) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbHandle handle = id.handle();
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  ASSERT_EQ(ent->erase(), Acad::eOk);
  ent->close();

  AcDbObjectId found;
  // The false argument asks the lookup not to create an id; an erased object's handle still
  // resolves to its id.
  ASSERT_EQ(db()->getAcDbObjectId(found, false, handle), Acad::eOk);
  EXPECT_EQ(found, id);
  // Plain opens refuse an erased object in both modes.
  EXPECT_EQ(acdbOpenObject(ent, found, AcDb::kForWrite), Acad::eWasErased);
  EXPECT_EQ(acdbOpenObject(ent, found, AcDb::kForRead), Acad::eWasErased);
  // The fourth argument, true, lets an erased object be opened, here for read.
  ASSERT_EQ(acdbOpenObject(ent, found, AcDb::kForRead, true), Acad::eOk);
  ent->close();
  // An unknown handle gives eKeyNotFound and resets the id to null, as the next check shows.
  EXPECT_EQ(db()->getAcDbObjectId(found, false, AcDbHandle(0xFFFFFull)), Acad::eKeyNotFound);
  EXPECT_TRUE(found.isNull());
}

TEST_F(OpenClose, EntitiesOnALockedLayerDoNotOpenForWrite) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbLayerTable* layers = nullptr;
  AcDbLayerTableRecord* zero = nullptr;
  ASSERT_EQ(db()->getLayerTable(layers), Acad::eOk);
  ASSERT_EQ(layers->getAt(L"0", zero, AcDb::kForWrite), Acad::eOk);
  layers->close();
  // Layer 0 is the line's layer, because new entities start on "0" (see EntityLayerMustExist in
  // SymbolTableTest).
  zero->setIsLocked(true);
  zero->close();
  AcDbEntity* ent = nullptr;
  // Entities on a locked layer are refused for write with eOnLockedLayer, yet can still be read.
  EXPECT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOnLockedLayer);
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForRead), Acad::eOk);
  ent->close();
}

TEST_F(OpenClose, TypedOpenChecksTheClass) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbBlockReference* ref = nullptr;
  // A typed open of an object of another class fails with eWrongObjectType and leaves the pointer
  // null.
  EXPECT_EQ(acdbOpenObject(ref, id, AcDb::kForRead), Acad::eWrongObjectType);
  EXPECT_EQ(ref, nullptr);
  AcDbObject* obj = nullptr;
  ASSERT_EQ(acdbOpenObject(obj, id, AcDb::kForWrite), Acad::eOk);  // the failed open left it closed
  EXPECT_NE(AcDbLine::cast(obj), nullptr);
  EXPECT_EQ(AcDbText::cast(obj), nullptr);
  // isKindOf accepts base classes, whereas cast returns null for an unrelated class.
  EXPECT_TRUE(obj->isKindOf(AcDbEntity::desc()));
  obj->close();
}

TEST_F(OpenClose, AppendNeedsTheBlockOpenForWrite) {
  AcDbBlockTable* bt = nullptr;
  AcDbBlockTableRecord* model = nullptr;
  ASSERT_EQ(db()->getBlockTable(bt), Acad::eOk);
  ASSERT_EQ(bt->getAt(ACDB_MODEL_SPACE, model, AcDb::kForRead), Acad::eOk);
  bt->close();
  AcDbLine* line = new AcDbLine;
  AcDbObjectId id;
  // Appending to a block that is open only for read fails and leaves the id null.
  EXPECT_EQ(model->appendAcDbEntity(id, line), Acad::eNotOpenForWrite);
  EXPECT_TRUE(id.isNull());
  model->close();
  // The failed append left the line outside the drawing, so this close deletes it.
  line->close();
}

TEST_F(OpenClose, NoWorkingDrawingGivesNull) {
  // With no working drawing, calls that need one return RTERROR rather than acting on null.
  acstubSetWorkingDatabase(nullptr);
  EXPECT_EQ(acdbHostApplicationServices()->workingDatabase(), nullptr);
  EXPECT_EQ(acdbRegApp(L"X"), RTERROR);
  resbuf rb;
  EXPECT_EQ(acedGetVar(L"TILEMODE", &rb), RTERROR);
}

TEST_F(OpenClose, DeletingAResidentObjectIsLoggedAndLeavesTheDrawingSound) {
  // The log is cleared so that the find below sees only this test's events.
  acstubClearEvents();
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
  AcDbEntity* ent = nullptr;
  ASSERT_EQ(acdbOpenObject(ent, id, AcDb::kForWrite), Acad::eOk);
  delete ent;  // wrong: the drawing owns it
  EXPECT_NE(acstubEvents().find(L"deleted while in the drawing: E"),
            std::wstring::npos);
  // After the delete, even an open that accepts erased objects fails.
  EXPECT_NE(acdbOpenObject(ent, id, AcDb::kForRead, true), Acad::eOk);
  EXPECT_EQ(acstubDumpDrawing(db()).find("AcDbLine"), std::string::npos);
  acstubNewDrawing();  // deleting the old drawing does not delete the line again
}

namespace {
// Reads DBMOD and expects a short. The checks are EXPECTs, so a failure is reported and the value
// is still returned to the caller.
int Dbmod() {
  resbuf value = {};
  EXPECT_EQ(acedGetVar(L"DBMOD", &value), RTNORM);
  EXPECT_EQ(value.restype, RTSHORT);
  return value.resval.rint;
}
}  // namespace

TEST_F(OpenClose, OnlyAChangeMarksTheDrawingChangedAndASaveClearsIt) {
  AcDbObjectId id = AppendTo(ACDB_MODEL_SPACE, new AcDbCircle(AcGePoint3d(0, 0, 0), AcGeVector3d::kZAxis, 5));
  // Appending counts as a change, so DBMOD is 1; the save below resets it to 0.
  EXPECT_EQ(Dbmod(), 1) << "the append changed the drawing";
  TempFolder folder;
  const std::wstring path = acstubFromUtf8(folder.file("dbmod.dxf"));
  std::string error;
  ASSERT_TRUE(acstubSaveDxf(db(), path, error)) << error;
  EXPECT_EQ(Dbmod(), 0);

  // Each step opens the circle in its mode, runs act, closes it and compares DBMOD with changed.
  // For example, "open for writing without a change" must leave 0, and "a change" must give 1.
  struct Step {
    const char* what;
    AcDb::OpenMode mode;
    std::function<void(AcDbCircle*)> act;
    int changed;
  } steps[] = {
      {"open for reading", AcDb::kForRead, [](AcDbCircle*) {}, 0},
      {"open for writing without a change", AcDb::kForWrite, [](AcDbCircle*) {}, 0},
      {"a refused change through a read open", AcDb::kForRead, [](AcDbCircle* c) { c->setRadius(9); }, 0},
      {"a change", AcDb::kForWrite, [](AcDbCircle* c) { c->setRadius(7); }, 1},
      {"an erase", AcDb::kForWrite, [](AcDbCircle* c) { c->erase(); }, 1}};
  for (const Step& step : steps) {
    // Saving before every step clears DBMOD, so each step's value is its own and is not carried
    // over from the step before.
    ASSERT_TRUE(acstubSaveDxf(db(), path, error)) << error;
    AcDbCircle* c = nullptr;
    // The erase step comes last because plain opens refuse erased objects, so any step after it
    // would fail here.
    ASSERT_EQ(acdbOpenObject(c, id, step.mode), Acad::eOk) << step.what;
    step.act(c);
    c->close();
    EXPECT_EQ(Dbmod(), step.changed) << step.what;
  }
  // Reopens the file last saved, before the erase; a freshly opened drawing must read 0.
  ASSERT_TRUE(acstubOpenDxf(path, error)) << error;
  EXPECT_EQ(Dbmod(), 0) << "a drawing just opened is unchanged";
  acstubNewDrawing();
  EXPECT_EQ(Dbmod(), 0) << "a new drawing is unchanged";
}
