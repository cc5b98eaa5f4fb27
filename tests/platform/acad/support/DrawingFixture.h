// A fresh working drawing per test, the transcript quiet and cleared, no answers.
#pragma once
#include <gtest/gtest.h>

#include "acad/acad.h"
#include "acad/acstubHost.h"

#include <string>

struct DrawingTest : testing::Test {
  // The order matters: the transcript is silenced and emptied, and any input failure or queued
  // answers left by an earlier test are taken away, all before acstubNewDrawing runs. The new
  // drawing therefore starts with nothing pending.
  void SetUp() override {
    acstubEchoTranscript(0);
    acstubClearTranscript();
    acstubClearInputFailure();
    acstubTakeRemainingAnswers();
    acstubNewDrawing();
  }
  // Drains answers the test queued but never consumed and frees every selection set. A test that
  // leaves input behind cannot pass it on to the next test.
  void TearDown() override {
    acstubTakeRemainingAnswers();
    acstubClearInputFailure();
    acstubFreeAllSelectionSets();
  }
  // Looks up the working database on every call, so it returns whichever drawing acstubNewDrawing
  // made current.
  AcDbDatabase* db() { return acdbHostApplicationServices()->workingDatabase(); }

  // If the line does not parse, ASSERT_TRUE returns from this helper with the parser's error and
  // nothing is queued. The test is marked failed, but it keeps running after the call.
  void Answer(const std::string& line) {
    AcstubAnswer a;
    std::string error;
    ASSERT_TRUE(acstubParseAnswer(line, "test", a, error)) << error;
    acstubQueueAnswer(a);
  }

  // Appends an entity to a named block of the working drawing; returns its id.
  AcDbObjectId AppendTo(const wchar_t* block, AcDbEntity* ent) {
    AcDbBlockTable* bt = nullptr;
    AcDbBlockTableRecord* rec = nullptr;
    AcDbObjectId id;
    // The table is only read and is closed before the append. The record is opened for write
    // because it receives the entity.
    EXPECT_EQ(db()->getBlockTable(bt, AcDb::kForRead), Acad::eOk);
    EXPECT_EQ(bt->getAt(block, rec, AcDb::kForWrite), Acad::eOk);
    bt->close();
    EXPECT_EQ(rec->appendAcDbEntity(id, ent), Acad::eOk);
    rec->close();
    // The entity is closed here, so the caller keeps only the returned id and must not use ent
    // afterwards.
    ent->close();
    return id;
  }

  // Opens the block table for write, adds a new record under name and closes both objects; the
  // returned id is the new block's.
  AcDbObjectId NewBlock(const wchar_t* name) {
    AcDbBlockTable* bt = nullptr;
    EXPECT_EQ(db()->getBlockTable(bt, AcDb::kForWrite), Acad::eOk);
    AcDbBlockTableRecord* rec = new AcDbBlockTableRecord;
    rec->setName(name);
    AcDbObjectId id;
    EXPECT_EQ(bt->add(id, rec), Acad::eOk);
    rec->close();
    bt->close();
    return id;
  }

  static std::string Transcript() { return acstubTranscriptText(); }
};
