// Small blocks and references for the drawing tests: a block made of one line
// (its extents are the line's box) and references to it.
#pragma once

#include "DrawingSession.h"

#include <acad/AcDbEntities.h>

// A block definition of that name holding one line from a to b.
inline AcDbObjectId MakeLineBlock(const wchar_t* name, const AcGePoint3d& a, const AcGePoint3d& b) {
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* table = nullptr;
  EXPECT_EQ(db->getBlockTable(table, AcDb::kForWrite), Acad::eOk);
  AcDbBlockTableRecord* block = new AcDbBlockTableRecord;
  block->setName(name);
  AcDbObjectId id;
  EXPECT_EQ(table->add(id, block), Acad::eOk);
  table->close();
  AcDbLine* line = new AcDbLine(a, b);
  EXPECT_EQ(block->appendAcDbEntity(line), Acad::eOk);
  line->close();
  block->close();
  return id;
}

// A reference to the block in model space at the position, turned by rotation.
inline AcDbObjectId PlaceReference(AcDbObjectId block, const AcGePoint3d& position, double rotation = 0) {
  AcDbBlockReference* reference = new AcDbBlockReference(position, block);
  reference->setRotation(rotation);
  return DrawingSession::AddToModelSpace(reference);
}
