/*
 * Works on the layer table of the working database. Lookups go through LookupName, which cuts the
 * name and upper-cases it with name_toupper before TempBstr makes it wide; layer_create tests for
 * the name as given instead. Every table, record and iterator is held by a holder, so it is closed
 * or deleted on each return.
 */
#include "Layers.h"

#include "ObjectHolder.h"
#include "StringConv.h"
#include "TempBstr.h"

#include <acad/AcDbDatabase.h>
#include <acad/AcDbSymbolTable.h>

#include <string.h>

namespace {

enum { LOOKUP_NAME_SIZE = 1024 };

AcDbDatabase* WorkingDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// The lookup form of a layer name: cut to 1023 characters and upper-cased.
struct LookupName {
  explicit LookupName(const char* name) {
    buffer[0] = 0;
    // A null name gives an empty lookup name.
    if (name) {
      strncpy(buffer, name, LOOKUP_NAME_SIZE - 1);
      // strncpy leaves no terminator when the name fills the buffer, so the last byte is set here.
      buffer[LOOKUP_NAME_SIZE - 1] = 0;
    }
    name_toupper(buffer);
  }
  char buffer[LOOKUP_NAME_SIZE];
};

bool OpenLayerTable(ObjectHolder<AcDbLayerTable>& table, AcDb::OpenMode mode) {
  AcDbDatabase* db = WorkingDatabase();
  AcDbLayerTable* opened = nullptr;
  if (!db || db->getLayerTable(opened, mode) != Acad::eOk) return false;
  table.reset(opened);
  return true;
}

// The layer's record open for read (or write); false when missing.
bool OpenLayer(const AcDbLayerTable* table, const char* name, ObjectHolder<AcDbLayerTableRecord>& layer,
               AcDb::OpenMode mode) {
  LookupName lookup(name);
  TempBstr wide(lookup.buffer);
  AcDbObjectId id;
  // A name that cannot be made wide counts as a missing layer.
  if (!wide.Get() || table->getAt(wide.Get(), id) != Acad::eOk) return false;
  // A layer that is found but cannot be opened in mode counts as missing too.
  return layer.open(id, mode) == Acad::eOk;
}

}  // namespace

char* name_toupper(char* name) {
  if (!name) return name;
  // The bytes are read as unsigned, so values above 127 compare the same whether plain char is
  // signed or not.
  for (unsigned char* p = reinterpret_cast<unsigned char*>(name); *p; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<unsigned char>(*p - 'a' + 'A');
    else if (*p == 0xE4) *p = 0xC4;
    else if (*p == 0xF6) *p = 0xD6;
    else if (*p == 0xE5) *p = 0xC5;
  }
  return name;
}

int layer_create(const char* name, int colourIndex) {
  AcDbDatabase* db = WorkingDatabase();
  TempBstr wide(name);
  if (!db || !wide.Get()) return -1;
  AcDbLayerTable* opened = nullptr;
  if (db->getLayerTable(opened, AcDb::kForWrite) != Acad::eOk) return -1;
  ObjectHolder<AcDbLayerTable> table(opened);
  // An existing layer returns 0 and keeps its colour and state; this test uses the name as given,
  // not the upper-cased lookup form.
  if (table->has(wide.Get())) return 0;

  AcDbLinetypeTable* linetypes = nullptr;
  if (db->getLinetypeTable(linetypes, AcDb::kForRead) != Acad::eOk) return -1;
  AcDbObjectId continuous;
  ObjectHolder<AcDbLinetypeTable> linetypeTable(linetypes);
  // Without "CONTINUOUS" the new layer keeps its default linetype.
  if (linetypeTable->getAt(L"CONTINUOUS", continuous) != Acad::eOk) continuous.setNull();
  linetypeTable.close();

  ObjectHolder<AcDbLayerTableRecord> layer(new AcDbLayerTableRecord);
  if (layer->setName(wide.Get()) != Acad::eOk) return -1;
  layer->setIsFrozen(false);
  layer->setIsOff(false);
  layer->setVPDFLT(false);
  layer->setIsLocked(false);
  layer->setColorIndex(static_cast<Adesk::UInt16>(colourIndex));
  if (!continuous.isNull()) layer->setLinetypeObjectId(continuous);
  // A record the table refused is deleted by its close.
  return table->add(layer.get()) == Acad::eOk ? 0 : -1;
}

int layer_get_id(const char* name, AcDbObjectId* id) {
  // The id is nulled first, so every failure below returns with the null id.
  if (id) id->setNull();
  ObjectHolder<AcDbLayerTable> table;
  if (!id || !OpenLayerTable(table, AcDb::kForRead)) return -1;
  LookupName lookup(name);
  TempBstr wide(lookup.buffer);
  // Nulled again in case getAt wrote to the id before it failed.
  if (!wide.Get() || table->getAt(wide.Get(), *id) != Acad::eOk) {
    id->setNull();
    return -1;
  }
  return 0;
}

int layer_get_name(char* name, int size, AcDbObjectId layerId) {
  if (!name || size <= 0) return -1;
  name[0] = 0;
  ObjectHolder<AcDbLayerTable> table;
  if (!OpenLayerTable(table, AcDb::kForRead)) return -1;
  AcDbLayerTableIterator* opened = nullptr;
  // The iterator skips erased records, so the id of an erased layer is not found.
  if (table->newIterator(opened, true, true) != Acad::eOk || !opened) return -1;
  // The iterator must be deleted by its caller; this holder deletes it on each return.
  struct IteratorHolder {
    AcDbLayerTableIterator* it;
    ~IteratorHolder() { delete it; }
  } iterator{opened};
  if (iterator.it->seek(layerId) != Acad::eOk) return -1;
  AcDbLayerTableRecord* opened_record = nullptr;
  if (iterator.it->getRecord(opened_record, AcDb::kForRead) != Acad::eOk) return -1;
  ObjectHolder<AcDbLayerTableRecord> record(opened_record);
  const ACHAR* wide = nullptr;
  // A name that cannot be read still returns 0, with the text left empty; so does a size of 1.
  if (record->getName(wide) == Acad::eOk && wide && size >= 2) WideToAnsi(wide, name, size);
  return 0;
}

int layer_set_state(const char* name, int flags) {
  ObjectHolder<AcDbLayerTable> table;
  // Only the record is opened for writing; the table is just read.
  if (!OpenLayerTable(table, AcDb::kForRead)) return -1;
  ObjectHolder<AcDbLayerTableRecord> layer;
  if (!OpenLayer(table.get(), name, layer, AcDb::kForWrite)) return -2;
  // The flags are applied in this order, so LAYER_OFF | LAYER_ON (6) ends with the layer on, and
  // LAYER_LOCK | LAYER_UNLOCK ends unlocked.
  if (flags & LAYER_THAW) layer->setIsFrozen(false);
  if (flags & LAYER_OFF) layer->setIsOff(true);
  if (flags & LAYER_ON) layer->setIsOff(false);
  if (flags & LAYER_LOCK) layer->setIsLocked(true);
  if (flags & LAYER_UNLOCK) layer->setIsLocked(false);
  return 0;
}

int layer_is_usable(const char* name) {
  ObjectHolder<AcDbLayerTable> table;
  if (!OpenLayerTable(table, AcDb::kForRead)) return 0;
  ObjectHolder<AcDbLayerTableRecord> layer;
  // A missing layer counts as usable.
  if (!OpenLayer(table.get(), name, layer, AcDb::kForRead)) return 1;
  return layer->isLocked() || layer->isOff() || layer->isFrozen() ? 0 : 1;
}

int layer_exists(const char* name) {
  AcDbObjectId id;
  // Goes through the lookup form, so unlike layer_create the test ignores case for a to z.
  return layer_get_id(name, &id) == 0 ? 1 : 0;
}
