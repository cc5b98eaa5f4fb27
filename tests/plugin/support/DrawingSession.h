// A fresh working drawing of the stand-in AutoCAD per test: the transcript
// quiet and cleared, no answers queued, nothing left open or selected after.
#pragma once
#include <gtest/gtest.h>

#include <acad/acad.h>
#include <acad/acstubHost.h>

#include <string>
#include <vector>

class DrawingSession : public testing::Test {
protected:
  void SetUp() override {
    acstubEchoTranscript(0);
    acstubClearTranscript();
    acstubClearInputFailure();
    acstubTakeRemainingAnswers();
    acstubNewDrawing();
  }
  void TearDown() override {
    acstubFailAllocation(0);
    // What a test's code took must be given back.
    EXPECT_EQ(acstubOpenObjects(), std::vector<std::wstring>());
    EXPECT_EQ(acstubLiveSelectionSets(), 0u);
    acstubTakeRemainingAnswers();
    acstubClearInputFailure();
    acstubFreeAllSelectionSets();
  }

  static AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

public:

  static void Answer(const std::string& line) {
    AcstubAnswer a;
    std::string error;
    ASSERT_TRUE(acstubParseAnswer(line, "test", a, error)) << error;
    acstubQueueAnswer(a);
  }

  // Appends the entity to model space and closes it; its id.
  static AcDbObjectId AddToModelSpace(AcDbEntity* entity) {
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    AcDbObjectId id;
    EXPECT_EQ(db()->getBlockTable(table, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(table->getAt(L"*Model_Space", space, AcDb::kForWrite), Acad::eOk);
    table->close();
    EXPECT_EQ(space->appendAcDbEntity(id, entity), Acad::eOk);
    space->close();
    entity->close();
    return id;
  }

  // The entities of model space, in its order.
  static std::vector<AcDbObjectId> ModelSpaceIds() {
    std::vector<AcDbObjectId> ids;
    AcDbBlockTable* table = nullptr;
    AcDbBlockTableRecord* space = nullptr;
    if (db()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return ids;
    const bool found = table->getAt(L"*Model_Space", space, AcDb::kForRead) == Acad::eOk;
    table->close();
    if (!found) return ids;
    AcDbBlockTableRecordIterator* it = nullptr;
    space->newIterator(it);
    for (; it && !it->done(); it->step()) {
      AcDbObjectId id;
      if (it->getEntityId(id) == Acad::eOk) ids.push_back(id);
    }
    delete it;
    space->close();
    return ids;
  }

protected:
  static std::string Transcript() {
    size_t n = acstubTranscript(nullptr, 0);
    std::string text(n + 1, '\0');
    acstubTranscript(&text[0], text.size());
    text.resize(n);
    return text;
  }

  // Names of the block definitions other than the layouts, in table order.
  static std::vector<std::string> BlockNames() {
    std::vector<std::string> names;
    AcDbBlockTable* table = nullptr;
    if (db()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) return names;
    AcDbSymbolTableIterator* it = nullptr;
    table->newIterator(it);
    for (; it && !it->done(); it->step()) {
      AcDbSymbolTableRecord* rec = nullptr;
      if (it->getRecord(rec) != Acad::eOk) continue;
      std::string name = acstubToUtf8(rec->name());
      if (name[0] != '*') names.push_back(name);
      rec->close();
    }
    delete it;
    table->close();
    return names;
  }
};
