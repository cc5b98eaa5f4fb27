/*
 * Builds points and vectors from coordinates and appends an entity to the model space of the
 * working drawing.
 */
#include "DrawingSpace.h"

#include "ObjectHolder.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbSymbolTable.h>

AcGePoint3d point_from_xyz(double x, double y, double z) { return AcGePoint3d(x, y, z); }

AcGeVector3d vector_from_xyz(double x, double y, double z) { return AcGeVector3d(x, y, z); }

Acad::ErrorStatus modelspace_append(AcDbEntity* entity) {
  if (!entity) return Acad::eNullObjectPointer;
  // Held from the start, so the entity is closed, and discarded if never appended, on every early
  // return.
  ObjectHolder<AcDbEntity> held(entity);
  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  if (!db) return Acad::eNoDatabase;
  AcDbBlockTable* opened = nullptr;
  Acad::ErrorStatus es = db->getBlockTable(opened, AcDb::kForRead);
  if (es != Acad::eOk) return es;
  ObjectHolder<AcDbBlockTable> table(opened);
  AcDbBlockTableRecord* space = nullptr;
  es = table->getAt(ACDB_MODEL_SPACE, space, AcDb::kForWrite);
  if (es != Acad::eOk) return es;
  ObjectHolder<AcDbBlockTableRecord> model(space);
  // The table is released once model space is open for writing.
  table.close();
  es = model->appendAcDbEntity(entity);
  model.close();
  if (es != Acad::eOk) return es;
  return held.close();
}
