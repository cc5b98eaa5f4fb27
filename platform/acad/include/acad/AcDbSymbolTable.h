// Symbol tables of the stand-in AutoCAD: blocks, layers, linetypes, text styles
// and registered applications. Names are looked up without regard to case and
// keep the case they were created with.
#pragma once
#include "AcDbObject.h"

class AcDbEntity;
class AcDbSymbolTableRecord;
class AcDbBlockTableRecordIterator;

class ACSTUB_API AcDbSymbolTableIterator {
public:
  virtual ~AcDbSymbolTableIterator();
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  // eInvalidInput when the record is not in the table (or erased while skipped).
  Acad::ErrorStatus seek(AcDbObjectId id);
  Acad::ErrorStatus getRecordId(AcDbObjectId& id) const;
  Acad::ErrorStatus getRecord(AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode = AcDb::kForRead,
                              bool openErased = false) const;
  template <class T>
  Acad::ErrorStatus getRecord(T*& rec, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) const {
    AcDbObjectId id;
    rec = nullptr;
    Acad::ErrorStatus es = getRecordId(id);
    return es != Acad::eOk ? es : acdbOpenObject(rec, id, mode, openErased);
  }

private:
  friend class AcDbSymbolTable;
  AcDbSymbolTableIterator(AcDbObjectId table, bool skipDeleted);
  AcDbObjectId table_;
  size_t pos_;
  bool skipDeleted_;
};
typedef AcDbSymbolTableIterator AcDbLayerTableIterator;
typedef AcDbSymbolTableIterator AcDbBlockTableIterator;
typedef AcDbSymbolTableIterator AcDbLinetypeTableIterator;
typedef AcDbSymbolTableIterator AcDbTextStyleTableIterator;
typedef AcDbSymbolTableIterator AcDbRegAppTableIterator;

class ACSTUB_API AcDbSymbolTable : public AcDbObject {
  ACSTUB_RX_MEMBERS(AcDbSymbolTable)
public:
  // eKeyNotFound when missing (or erased, unless getErased).
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbObjectId& id, bool getErased = false) const;
  Acad::ErrorStatus getAt(const ACHAR* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                          bool openErased = false) const;
  template <class T>
  Acad::ErrorStatus getAt(const ACHAR* name, T*& rec, AcDb::OpenMode mode, bool openErased = false) const {
    AcDbObjectId id;
    rec = nullptr;
    Acad::ErrorStatus es = getAt(name, id, openErased);
    return es != Acad::eOk ? es : acdbOpenObject(rec, id, mode, openErased);
  }
  bool has(const ACHAR* name) const;
  bool has(AcDbObjectId id) const;
  // Needs the table open for write, a record of the table's kind with a valid
  // name that is not taken (eDuplicateRecordName). The record stays open for write.
  Acad::ErrorStatus add(AcDbSymbolTableRecord* rec);
  Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* rec);
  Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;

protected:
  AcDbSymbolTable() {}
  virtual bool acceptsRecord(const AcDbSymbolTableRecord* rec) const = 0;
};

class ACSTUB_API AcDbSymbolTableRecord : public AcDbObject {
  ACSTUB_RX_MEMBERS(AcDbSymbolTableRecord)
public:
  ~AcDbSymbolTableRecord() override;
  // The text stays owned by the record (valid while it is open).
  Acad::ErrorStatus getName(const ACHAR*& name) const;
  const ACHAR* name() const;
  // Fails for an empty name or one with characters AutoCAD refuses (<>/\":;?*|,=`).
  Acad::ErrorStatus setName(const ACHAR* name);

protected:
  AcDbSymbolTableRecord();

private:
  ACHAR* name_;
};

#define ACSTUB_DECLARE_TABLE(TABLE)                 \
  class ACSTUB_API TABLE : public AcDbSymbolTable { \
    ACSTUB_RX_MEMBERS(TABLE)                        \
  public:                                           \
    TABLE();                                        \
                                                    \
  protected:                                        \
    bool acceptsRecord(const AcDbSymbolTableRecord* rec) const override; \
  };
ACSTUB_DECLARE_TABLE(AcDbBlockTable)
ACSTUB_DECLARE_TABLE(AcDbLayerTable)
ACSTUB_DECLARE_TABLE(AcDbLinetypeTable)
ACSTUB_DECLARE_TABLE(AcDbTextStyleTable)
ACSTUB_DECLARE_TABLE(AcDbRegAppTable)
#undef ACSTUB_DECLARE_TABLE

#define ACSTUB_MODELSPACE L"*Model_Space"
#define ACSTUB_PAPERSPACE L"*Paper_Space"
#define ACDB_MODEL_SPACE ACSTUB_MODELSPACE
#define ACDB_PAPER_SPACE ACSTUB_PAPERSPACE

class ACSTUB_API AcDbBlockTableRecord : public AcDbSymbolTableRecord {
  ACSTUB_RX_MEMBERS(AcDbBlockTableRecord)
public:
  AcDbBlockTableRecord();
  ~AcDbBlockTableRecord() override;
  // Needs this record open for write and in a database, and an entity never added
  // before. The entity then belongs to the database and stays open for write.
  Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* entity);
  Acad::ErrorStatus appendAcDbEntity(AcDbEntity* entity);
  Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& it, bool atBeginning = true,
                                bool skipDeleted = true) const;
  AcGePoint3d origin() const { return origin_; }
  Acad::ErrorStatus setOrigin(const AcGePoint3d& p);
  bool isLayout() const;  // *Model_Space or *Paper_Space

private:
  AcGePoint3d origin_;
};

class ACSTUB_API AcDbBlockTableRecordIterator {
public:
  virtual ~AcDbBlockTableRecordIterator();
  void start(bool atBeginning = true, bool skipDeleted = true);
  bool done() const;
  void step(bool forward = true, bool skipDeleted = true);
  Acad::ErrorStatus getEntityId(AcDbObjectId& id) const;
  Acad::ErrorStatus getEntity(AcDbEntity*& ent, AcDb::OpenMode mode = AcDb::kForRead, bool openErased = false) const;

private:
  friend class AcDbBlockTableRecord;
  AcDbBlockTableRecordIterator(AcDbObjectId block, bool skipDeleted);
  AcDbObjectId block_;
  size_t pos_;
  bool skipDeleted_;
};

class ACSTUB_API AcDbLayerTableRecord : public AcDbSymbolTableRecord {
  ACSTUB_RX_MEMBERS(AcDbLayerTableRecord)
public:
  AcDbLayerTableRecord();
  bool isFrozen() const { return frozen_; }
  bool isOff() const { return off_; }
  bool isLocked() const { return locked_; }
  bool VPDFLT() const { return vpdflt_; }
  Acad::ErrorStatus setIsFrozen(bool frozen);
  Acad::ErrorStatus setIsOff(bool off);
  Acad::ErrorStatus setIsLocked(bool locked);
  Acad::ErrorStatus setVPDFLT(bool frozen);
  AcCmColor color() const { return color_; }
  Acad::ErrorStatus setColor(const AcCmColor& color);
  Adesk::UInt16 colorIndex() const { return color_.colorIndex(); }
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index);
  AcDbObjectId linetypeObjectId() const { return linetype_; }
  Acad::ErrorStatus setLinetypeObjectId(AcDbObjectId id);

private:
  bool frozen_, off_, locked_, vpdflt_;
  AcCmColor color_;
  AcDbObjectId linetype_;
};

class ACSTUB_API AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
  ACSTUB_RX_MEMBERS(AcDbLinetypeTableRecord)
public:
  AcDbLinetypeTableRecord();
};

class ACSTUB_API AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
  ACSTUB_RX_MEMBERS(AcDbTextStyleTableRecord)
public:
  AcDbTextStyleTableRecord();
  double textSize() const { return textSize_; }
  double xScale() const { return xScale_; }
  Acad::ErrorStatus setTextSize(double size);
  Acad::ErrorStatus setXScale(double scale);

private:
  double textSize_, xScale_;
};

class ACSTUB_API AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
  ACSTUB_RX_MEMBERS(AcDbRegAppTableRecord)
public:
  AcDbRegAppTableRecord();
};

extern "C" {
// Registers an application name in the working database's APPID table:
// RTNORM when added, RTERROR when already there, the name invalid or no drawing.
ACSTUB_API int acdbRegApp(const ACHAR* appName);
}
