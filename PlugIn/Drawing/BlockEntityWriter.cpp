/*
 * Writes single entities into the block named by the writer's state. The setters copy names into
 * fixed buffers, and SetLayerByPen picks one of four layers for each entity. Every AppendX
 * allocates its entity without throwing and hands it to Append, which styles it, opens the block
 * table and then the named block for writing, and appends it. Names must be set before the first
 * append, because Append reads them every time.
 */
#include "BlockEntityWriter.h"

#include "Layers.h"
#include "ObjectHolder.h"
#include "TempBstr.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbSymbolTable.h>

#include <new>
#include <string.h>

namespace {

void CopyName(char (&to)[BLOCK_WRITER_NAME_SIZE], const char* from) {
  to[0] = 0;
  if (!from) return;
  // strncpy does not end a source of 255 or more characters with a NUL, so the last byte is set: a
  // 300-character name keeps its first 255.
  strncpy(to, from, BLOCK_WRITER_NAME_SIZE - 1);
  to[BLOCK_WRITER_NAME_SIZE - 1] = 0;
}

}  // namespace

void BlockEntityWriter::SetBlockName(const char* name) { CopyName(BlockName, name); }
void BlockEntityWriter::SetLayer(const char* layer) { CopyName(Layer, layer); }
void BlockEntityWriter::SetLinetype(const char* linetype) { CopyName(Linetype, linetype); }

void BlockEntityWriter::SetLayerByPen(int pen, const char* layer1, const char* layer2, const char* layer3,
                                      const char* layer4) {
  switch (pen) {
    case 2: SetLayer(layer2); break;
    case 3: SetLayer(layer3); break;
    case 4: SetLayer(layer4); break;
    default: SetLayer(layer1); break;
  }
}

int BlockEntityWriter::Append(AcDbEntity* entity) {
  // A failed nothrow allocation arrives here as null.
  if (!entity) return BLOCK_APPEND_NO_ENTITY;
  // Closing an entity that never reached the drawing discards it.
  ObjectHolder<AcDbEntity> held(entity);
  // An empty layer leaves the entity's own layer; a named layer is made first, so that setLayer
  // finds it.
  if (Layer[0]) {
    TempBstr layer(Layer);
    if (layer_create(Layer, 7) != 0 || !layer.Get()) return BLOCK_APPEND_NO_LAYER;
    entity->setLayer(layer.Get(), true, false);
  }
  entity->setColorIndex(ColorIndex, true);
  if (Linetype[0]) {
    TempBstr linetype(Linetype);
    if (linetype.Get()) entity->setLinetype(linetype.Get(), true);
  }

  AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
  AcDbBlockTable* opened = nullptr;
  if (!db || db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk) return BLOCK_APPEND_NO_TABLE;
  ObjectHolder<AcDbBlockTable> table(opened);
  TempBstr name(BlockName);
  AcDbBlockTableRecord* block = nullptr;
  if (!name.Get() || table->getAt(name.Get(), block, AcDb::kForWrite) != Acad::eOk) return BLOCK_APPEND_NO_BLOCK;
  ObjectHolder<AcDbBlockTableRecord> heldBlock(block);
  // The table is closed as soon as the block is open, so it is not held during the append.
  table.close();
  Acad::ErrorStatus es = block->appendAcDbEntity(entity);
  // The block is closed before the entity, and the entity's close comes last whether or not the
  // append worked.
  heldBlock.close();
  held.close();
  return es == Acad::eOk ? BLOCK_APPEND_OK : BLOCK_APPEND_FAILED;
}

int BlockEntityWriter::AppendLine(const AcGePoint3d& start, const AcGePoint3d& end) {
  return Append(new (std::nothrow) AcDbLine(start, end));
}

int BlockEntityWriter::AppendCircle(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius) {
  return Append(new (std::nothrow) AcDbCircle(centre, normal, radius));
}

int BlockEntityWriter::AppendArc(const AcGePoint3d& centre, const AcGeVector3d& normal, double radius,
                                 double startAngle, double endAngle) {
  return Append(new (std::nothrow) AcDbArc(centre, normal, radius, startAngle, endAngle));
}

int BlockEntityWriter::AppendEllipse(const AcGePoint3d& centre, const AcGeVector3d& unitNormal,
                                     const AcGeVector3d& majorAxis, double radiusRatio, double startAngle,
                                     double endAngle) {
  return Append(new (std::nothrow) AcDbEllipse(centre, unitNormal, majorAxis, radiusRatio, startAngle, endAngle));
}

int BlockEntityWriter::AppendFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2,
                                  const AcGePoint3d& p3, bool e0, bool e1, bool e2, bool e3) {
  return Append(new (std::nothrow) AcDbFace(p0, p1, p2, p3, e0, e1, e2, e3));
}

int BlockEntityWriter::AppendFace(const AcGePoint3d& p0, const AcGePoint3d& p1, const AcGePoint3d& p2, bool e0,
                                  bool e1, bool e2) {
  // For a triangle, the fourth edge flag is false.
  return Append(new (std::nothrow) AcDbFace(p0, p1, p2, e0, e1, e2, false));
}

int BlockEntityWriter::AppendText(const AcGePoint3d& position, const char* text, AcDbObjectId style,
                                  double height, double rotation) {
  // A null text, or one that cannot be widened, becomes an empty text entity.
  TempBstr wide(text ? text : "");
  return Append(new (std::nothrow) AcDbText(position, wide.Get() ? wide.Get() : L"", style, height, rotation));
}
