/*
 * Creates block definitions in the working drawing, fills them from a geometry model and inserts
 * references to them. block_build_from_a2d makes the block with block_create, then walks the
 * model's items and passes each recognised group to a BlockEntityWriter, which reopens the block
 * by name for every entity. Free names are found by probing the block table with block_has_name.
 * block_insertblockref drives INSERT and then moves the newest entity to the wanted layer.
 */
#include "BlockBuilder.h"

#include "BlockEntityWriter.h"
#include "Layers.h"
#include "Picking.h"
#include "ObjectHolder.h"
#include "TempBstr.h"
#include "TextBuilder.h"

#include <acad/AcDbDatabase.h>
#include <acad/aced.h>

#include <stdio.h>
#include <string.h>

#include <new>

namespace {

enum { FREE_NAME_LIMIT = 99999 };

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

AcGePoint3d PointOf(const fk_model_item& item) { return AcGePoint3d(item.x, item.y, item.z); }
AcGeVector3d VectorOf(const fk_model_item& item) { return AcGeVector3d(item.x, item.y, item.z); }
bool EdgeVisible(const fk_model_item& item) { return item.pen != FK_PEN_INVISIBLE; }

}  // namespace

int block_has_name(const AcDbSymbolTable* table, const char* name) {
  if (!table || !name) return -1;
  TempBstr wide(name);
  // A name that cannot be widened counts as absent, the same as a missing table.
  return wide.Get() && table->has(wide.Get()) ? 0 : -1;
}

AcDbObjectId block_get_id(const char* name) {
  AcDbDatabase* db = WorkingDatabase();
  AcDbBlockTable* opened = nullptr;
  TempBstr wide(name);
  if (!db || !wide.Get() || db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  ObjectHolder<AcDbBlockTable> table(opened);
  AcDbObjectId id;
  if (table->getAt(wide.Get(), id) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

AcDbObjectId block_create(const char* name) {
  AcDbDatabase* db = WorkingDatabase();
  AcDbBlockTable* opened = nullptr;
  TempBstr wide(name);
  if (!db || !wide.Get() || db->getBlockTable(opened, AcDb::kForWrite) != Acad::eOk) return AcDbObjectId::kNull;
  ObjectHolder<AcDbBlockTable> table(opened);
  AcDbBlockTableRecord* made = new (std::nothrow) AcDbBlockTableRecord;
  if (!made) return AcDbObjectId::kNull;
  // A record the table did not take is discarded by its close.
  ObjectHolder<AcDbBlockTableRecord> block(made);
  AcDbObjectId id;
  // setName must succeed before add, and the id is returned only once the table has taken the
  // record.
  if (block->setName(wide.Get()) != Acad::eOk || table->add(id, made) != Acad::eOk) return AcDbObjectId::kNull;
  return id;
}

int block_get_free_blkname(const char* prefix, char* name) {
  if (!prefix || !name) return -1;
  // The write bound: prefix "BLK" gives 3 + 5 + 1 = 9 bytes, enough for "BLK99998".
  size_t size = strlen(prefix) + BLOCK_FREE_NAME_DIGITS + 1;
  name[0] = 0;
  AcDbDatabase* db = WorkingDatabase();
  AcDbBlockTable* opened = nullptr;
  if (!db || db->getBlockTable(opened, AcDb::kForRead) != Acad::eOk) return -1;
  ObjectHolder<AcDbBlockTable> table(opened);
  // Names are tried in order, so the result is the lowest free number: with "BLK1" and "BLK2"
  // taken, "BLK3" is returned.
  for (int i = 1; i < FREE_NAME_LIMIT; ++i) {
    snprintf(name, size, "%s%d", prefix, i);
    if (block_has_name(table.get(), name) != 0) return 0;
  }
  name[0] = 0;
  return -1;
}

AcDbObjectId block_build_from_a2d(const char* blockName, const char* layer1, const char* layer2,
                                  const char* layer3, const char* layer4, const fk_model* model) {
  BlockEntityWriter writer;
  writer.SetBlockName(blockName);
  writer.SetLayer(layer1);
  writer.SetLinetype("");
  writer.SetColorIndex(COLOR_BY_LAYER);
  AcDbObjectId block = block_create(blockName);
  if (block.isNull()) return block;
  // An empty or missing model still yields the new, empty block.
  if (!model || !model->items || model->count <= 0) return block;

  const fk_model_item* items = model->items;
  const int count = model->count;
  int p = 0;
  while (p < count) {
    const fk_model_item& item = items[p];
    // A chain writes one line per consecutive pair of items, on the layer of the pen of the pair's
    // first item. It ends after an FK_POLY_LAST item or at the end of the items: FIRST, a, LAST
    // gives the lines FIRST–a and a–LAST, and p moves past LAST.
    if (item.code == FK_POLY_FIRST) {
      for (;;) {
        ++p;
        if (p >= count) break;
        writer.SetLayerByPen(items[p - 1].pen, layer1, layer2, layer3, layer4);
        writer.AppendLine(PointOf(items[p - 1]), PointOf(items[p]));
        if (items[p].code == FK_POLY_LAST) {
          ++p;
          break;
        }
      }
    } else if (item.code == FK_CIRCLE && p <= count - 3) {
      writer.SetLayerByPen(item.pen, layer1, layer2, layer3, layer4);
      writer.AppendCircle(PointOf(item), VectorOf(items[p + 1]), items[p + 2].x);
      p += 3;
    } else if (item.code == FK_ELLIPSE && p <= count - 4) {
      const fk_model_item& angles = items[p + 3];
      writer.SetLayerByPen(item.pen, layer1, layer2, layer3, layer4);
      writer.AppendEllipse(PointOf(item), VectorOf(items[p + 1]), VectorOf(items[p + 2]), angles.z, angles.x,
                           angles.y);
      p += 4;
    } else if (item.code == FK_FACE_FIRST && p <= count - 3) {
      // The face has four corners only when the third item is FK_FACE_NEXT and a fourth item
      // exists, otherwise three, and p advances by that count. The pen of each corner decides
      // whether its edge is visible.
      int corners = items[p + 2].code == FK_FACE_NEXT && p + 3 < count ? 4 : 3;
      writer.SetLayerByPen(item.pen, layer1, layer2, layer3, layer4);
      if (corners == 4)
        writer.AppendFace(PointOf(items[p]), PointOf(items[p + 1]), PointOf(items[p + 2]), PointOf(items[p + 3]),
                          EdgeVisible(items[p]), EdgeVisible(items[p + 1]), EdgeVisible(items[p + 2]),
                          EdgeVisible(items[p + 3]));
      else
        writer.AppendFace(PointOf(items[p]), PointOf(items[p + 1]), PointOf(items[p + 2]), EdgeVisible(items[p]),
                          EdgeVisible(items[p + 1]), EdgeVisible(items[p + 2]));
      p += corners;
    } else {
      // Unknown codes, and groups cut short by the end of the items, are skipped one item at a
      // time.
      ++p;
    }
  }
  return block;
}

AcDbObjectId block_insertblockref(const char* blockName, const char* layer, bool pausePoint,
                                  const AcGePoint3d& point, bool pauseRotation, double rotation, double scale) {
  TempBstr name(blockName);
  if (!name.Get()) return AcDbObjectId::kNull;
  int rc;
  if (pausePoint) {
    // The backslash makes INSERT pause for the user's input; the rotation also pauses unless a
    // fixed rotation is given.
    std::string angle = "\\";
    if (!pauseRotation) {
      angle.clear();
      AppendFormat(angle, "%f", rotation);
    }
    TempBstr wideAngle(angle.c_str());
    if (!wideAngle.Get()) return AcDbObjectId::kNull;
    rc = acedCommandS(RTSTR, L"_.INSERT", RTSTR, name.Get(), RTSTR, L"\\", RTREAL, scale, RTREAL, scale, RTSTR,
                      wideAngle.Get(), RTNONE);
  } else {
    double at[3] = {point.x, point.y, point.z};
    rc = acedCommandS(RTSTR, L"_.INSERT", RTSTR, name.Get(), RTPOINT, at, RTREAL, scale, RTREAL, scale, RTREAL,
                      rotation, RTNONE);
  }
  if (rc != RTNORM) return AcDbObjectId::kNull;

  // The newest entity of the drawing is taken as the reference that INSERT just made.
  AcDbObjectId reference = entity_get_last();
  TempBstr wideLayer(layer);
  // The layer is made with colour 7 when missing; if that fails, the reference stays where INSERT
  // put it but is still returned.
  if (!reference.isNull() && wideLayer.Get() && layer_create(layer, 7) == 0) {
    ObjectHolder<AcDbEntity> entity(reference, AcDb::kForWrite);
    if (entity) entity->setLayer(wideLayer.Get(), true, false);
  }
  return reference;
}
