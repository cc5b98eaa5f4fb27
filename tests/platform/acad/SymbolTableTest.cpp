// Symbol tables: case-insensitive lookups, names kept as given, duplicates
// refused, iterators and seek.
#include "support/DrawingFixture.h"

using SymbolTables = DrawingTest;

TEST_F(SymbolTables, NewDrawingHoldsTheStandardRecords) {
  struct {
    const wchar_t* name;
    // A pointer to the member that returns a table's id, so one loop serves every table. Two block
    // rows with different case show that has() ignores case.
    AcDbObjectId (AcDbDatabase::*table)() const;
  } cases[] = {{L"*Model_Space", &AcDbDatabase::blockTableId}, {L"*PAPER_SPACE", &AcDbDatabase::blockTableId},
               {L"0", &AcDbDatabase::layerTableId},            {L"Continuous", &AcDbDatabase::linetypeTableId},
               {L"ByLayer", &AcDbDatabase::linetypeTableId},   {L"standard", &AcDbDatabase::textStyleTableId},
               {L"ACAD", &AcDbDatabase::regAppTableId}};
  for (auto& c : cases) {
    AcDbSymbolTable* table = nullptr;
    // Calls the member function through the pointer on the fixture's database.
    ASSERT_EQ(acdbOpenObject(table, (db()->*c.table)(), AcDb::kForRead), Acad::eOk);
    EXPECT_TRUE(table->has(c.name)) << acstubToUtf8(c.name);
    table->close();
  }
  resbuf rb;
  ASSERT_EQ(acedGetVar(L"TILEMODE", &rb), RTNORM);
  EXPECT_EQ(rb.restype, RTSHORT);
  EXPECT_EQ(rb.resval.rint, 1);
  ASSERT_EQ(acedGetVar(L"CVPORT", &rb), RTNORM);
  // In a new drawing CVPORT is 2, not 1. The test module's Texts reads 1, with TILEMODE 0, as
  // paper space.
  EXPECT_EQ(rb.resval.rint, 2);
}

TEST_F(SymbolTables, LookupIgnoresCaseAndTheNameKeepsIt) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db()->getLayerTable(layers, AcDb::kForWrite), Acad::eOk);
  AcDbLayerTableRecord* rec = new AcDbLayerTableRecord;
  ASSERT_EQ(rec->setName(L"kerlo"), Acad::eOk);
  AcDbObjectId id;
  ASSERT_EQ(layers->add(id, rec), Acad::eOk);
  rec->close();
  AcDbLayerTableRecord* dup = new AcDbLayerTableRecord;
  dup->setName(L"KERLO");
  // Adding the upper-case form of an existing name fails with eDuplicateRecordName, because names
  // compare without case.
  EXPECT_EQ(layers->add(dup), Acad::eDuplicateRecordName);
  dup->close();  // never added: deleted
  AcDbObjectId found;
  EXPECT_EQ(layers->getAt(L"KERLO", found), Acad::eOk);
  EXPECT_EQ(found, id);
  layers->close();
  AcDbLayerTableRecord* read = nullptr;
  ASSERT_EQ(acdbOpenObject(read, found, AcDb::kForRead), Acad::eOk);
  const ACHAR* name = nullptr;
  read->getName(name);
  // The stored name keeps the case that was given when the record was added.
  EXPECT_STREQ(name, L"kerlo");
  read->close();
}

TEST_F(SymbolTables, AddNeedsTheTableOpenForWriteAndAValidName) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db()->getLayerTable(layers, AcDb::kForRead), Acad::eOk);
  AcDbLayerTableRecord* rec = new AcDbLayerTableRecord;
  rec->setName(L"New");
  // Adding a record needs the table open for write.
  EXPECT_EQ(layers->add(rec), Acad::eNotOpenForWrite);
  // A name holding "<", or an empty name, is refused with eInvalidInput.
  EXPECT_EQ(rec->setName(L"a<b"), Acad::eInvalidInput);
  EXPECT_EQ(rec->setName(L""), Acad::eInvalidInput);
  // The record was never added, so this close deletes it.
  rec->close();
  layers->close();
}

TEST_F(SymbolTables, IteratorSeeksRecordsOfItsTableOnly) {
  AcDbLayerTable* layers = nullptr;
  ASSERT_EQ(db()->getLayerTable(layers), Acad::eOk);
  AcDbObjectId zero;
  // The result goes unchecked because layer 0 exists in every new drawing (see
  // NewDrawingHoldsTheStandardRecords).
  layers->getAt(L"0", zero);
  AcDbLayerTableIterator* it = nullptr;
  ASSERT_EQ(layers->newIterator(it), Acad::eOk);
  // The iterator stays usable after its table is closed.
  layers->close();
  EXPECT_EQ(it->seek(zero), Acad::eOk);
  AcDbLayerTableRecord* rec = nullptr;
  ASSERT_EQ(it->getRecord(rec, AcDb::kForRead), Acad::eOk);
  EXPECT_STREQ(rec->name(), L"0");
  rec->close();
  // Seeking to an id that belongs to another table, here the block table's own id, gives
  // eInvalidInput.
  EXPECT_EQ(it->seek(db()->blockTableId()), Acad::eInvalidInput);
  int count = 0;
  for (it->start(); !it->done(); it->step()) ++count;
  // A new drawing holds only layer 0, so the loop runs once.
  EXPECT_EQ(count, 1);
  delete it;
}

TEST_F(SymbolTables, ErasedStyleIsNotFound) {
  AcDbTextStyleTable* styles = nullptr;
  AcDbTextStyleTableRecord* standard = nullptr;
  ASSERT_EQ(db()->getTextStyleTable(styles), Acad::eOk);
  ASSERT_EQ(styles->getAt(L"STANDARD", standard, AcDb::kForWrite), Acad::eOk);
  standard->erase();
  standard->close();
  AcDbObjectId id;
  // An erased record is skipped by default; passing true as the third argument finds it.
  EXPECT_EQ(styles->getAt(L"STANDARD", id), Acad::eKeyNotFound);
  EXPECT_EQ(styles->getAt(L"STANDARD", id, true), Acad::eOk);
  styles->close();
}

TEST_F(SymbolTables, EntityLayerMustExist) {
  AcDbLine* line = new AcDbLine;
  EXPECT_STREQ(line->layer(), L"0");
  // setLayer looks the name up and refuses a layer that does not exist.
  EXPECT_EQ(line->setLayer(L"Missing"), Acad::eKeyNotFound);
  EXPECT_EQ(line->setLinetype(L"continuous"), Acad::eOk);
  // The linetype name comes back upper case, whatever case it was set with.
  EXPECT_STREQ(line->linetype(), L"CONTINUOUS");
  // Color indices run from 0 to 256, so 257 is refused.
  EXPECT_EQ(line->setColorIndex(257), Acad::eInvalidInput);
  line->close();
}
