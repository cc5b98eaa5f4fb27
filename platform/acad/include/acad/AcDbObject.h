// Drawing objects of the stand-in AutoCAD: ids, the object base with its open and
// close rules and XData, and the entity base.
//
// Open/close rules, as AutoCAD has them:
// - an object may be open for read several times at once; an open for write needs
//   it closed everywhere else (eWasOpenForRead / eWasOpenForWrite);
// - writes through an object that is open only for read fail (eNotOpenForWrite)
//   and change nothing; setters of values with no status ignore such writes;
// - close() of an object that was never added to a database deletes it;
// - an erased object keeps its id and handle but opens only with openErased.
#pragma once
#include "AcDbHandle.h"
#include "AcGe.h"
#include "AcRx.h"
#include "acadTypes.h"

class AcDbDatabase;
class AcDbObject;
struct AcDbStub;        // the library's record of one object in a database
struct AcDbObjectData;  // the library's per-object state (open state, XData, ...)
struct AcDbEntityData;  // the library's per-entity state (layer, colour, linetype)

// Declares the run-time class members of a stand-in class.
#define ACSTUB_RX_MEMBERS(CLASS)                                                                \
public:                                                                                         \
  static AcRxClass* desc();                                                                     \
  AcRxClass* isA() const override;                                                              \
  static CLASS* cast(const AcRxObject* obj) {                                                   \
    return obj && obj->isKindOf(CLASS::desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(obj)) : nullptr; \
  }

// Names one object of a database; pointer-sized; the null id names nothing.
class AcDbObjectId {
public:
  AcDbObjectId() : stub_(nullptr) {}
  explicit AcDbObjectId(AcDbStub* stub) : stub_(stub) {}
  static const AcDbObjectId kNull;
  bool isNull() const { return stub_ == nullptr; }
  void setNull() { stub_ = nullptr; }
  bool isValid() const { return stub_ != nullptr; }
  ACSTUB_API bool isErased() const;
  ACSTUB_API AcDbHandle handle() const;
  ACSTUB_API AcDbDatabase* database() const;
  AcDbStub* stub() const { return stub_; }
  bool operator==(const AcDbObjectId& o) const { return stub_ == o.stub_; }
  bool operator!=(const AcDbObjectId& o) const { return stub_ != o.stub_; }
  bool operator<(const AcDbObjectId& o) const { return stub_ < o.stub_; }

private:
  AcDbStub* stub_;
};
inline const AcDbObjectId AcDbObjectId::kNull;

class ACSTUB_API AcDbObject : public AcRxObject {
  ACSTUB_RX_MEMBERS(AcDbObject)
public:
  ~AcDbObject() override;

  AcDbObjectId objectId() const;
  AcDbObjectId ownerId() const;
  AcDbHandle objectHandle() const;
  void getAcDbHandle(AcDbHandle& handle) const { handle = objectHandle(); }
  AcDbDatabase* database() const;

  // Ends one open; deletes an object that was never added to a database.
  Acad::ErrorStatus close();
  Acad::ErrorStatus upgradeOpen();
  Acad::ErrorStatus downgradeOpen();
  // Needs the object open for write.
  Acad::ErrorStatus erase(bool erasing = true);
  bool isErased() const;
  bool isReadEnabled() const;
  bool isWriteEnabled() const;
  bool isNewObject() const;  // true until added to a database

  // A copy of the application's XData (its 1001 item first), allocated with
  // acad_malloc; NULL when there is none. app NULL: every application's XData.
  resbuf* xData(const ACHAR* regappName = nullptr) const;
  // Replaces the XData of each application named in the chain (1001 items).
  // An application given with no further items loses its XData. Needs the object
  // open for write and every application registered (eRegappIdNotFound).
  Acad::ErrorStatus setXData(const resbuf* xdata);

  // The library's state of this object (not part of AutoCAD's interface).
  AcDbObjectData* imp() const { return imp_; }

protected:
  AcDbObject();
  // For setters without a status: true when the object may be changed.
  bool writable() const;

private:
  AcDbObject(const AcDbObject&) = delete;
  AcDbObject& operator=(const AcDbObject&) = delete;
  AcDbObjectData* imp_;
};

// Object ids are pointer-sized; objects open with these. The template form opens
// and checks the class (eWrongObjectType, the object stays closed).
ACSTUB_API Acad::ErrorStatus acdbOpenObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode,
                                            bool openErased = false);
template <class T>
inline Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
  obj = nullptr;
  AcDbObject* any = nullptr;
  Acad::ErrorStatus es = acdbOpenObject(any, id, mode, openErased);
  if (es != Acad::eOk) return es;
  T* typed = T::cast(any);
  if (!typed) {
    any->close();
    return Acad::eWrongObjectType;
  }
  obj = typed;
  return Acad::eOk;
}
ACSTUB_API Acad::ErrorStatus acdbOpenAcDbEntity(class AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode,
                                                bool openErased = false);

class ACSTUB_API AcDbExtents {
public:
  AcDbExtents();
  AcDbExtents(const AcGePoint3d& min, const AcGePoint3d& max) : min_(min), max_(max) {}
  const AcGePoint3d& minPoint() const { return min_; }
  const AcGePoint3d& maxPoint() const { return max_; }
  Acad::ErrorStatus set(const AcGePoint3d& min, const AcGePoint3d& max);
  void addPoint(const AcGePoint3d& p);
  void addExt(const AcDbExtents& other);
  bool isEmpty() const { return min_.x > max_.x; }

private:
  AcGePoint3d min_, max_;
};

// Colour by index: 0 ByBlock, 1-255 the palette, 256 ByLayer.
class AcCmColor {
public:
  AcCmColor() : index_(256) {}
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 index) {
    if (index > 257) return Acad::eInvalidInput;
    index_ = index;
    return Acad::eOk;
  }
  Adesk::UInt16 colorIndex() const { return index_; }
  bool isByLayer() const { return index_ == 256; }

private:
  Adesk::UInt16 index_;
};

class ACSTUB_API AcDbEntity : public AcDbObject {
  ACSTUB_RX_MEMBERS(AcDbEntity)
public:
  ~AcDbEntity() override;

  // The layer must exist in the entity's database (for an entity not yet added:
  // the working database); eKeyNotFound otherwise.
  Acad::ErrorStatus setLayer(const ACHAR* newVal, bool doSubents = true, bool allowHiddenLayer = false);
  Acad::ErrorStatus setLayer(AcDbObjectId newVal, bool doSubents = true, bool allowHiddenLayer = false);
  const ACHAR* layer() const;  // owned by the entity
  AcDbObjectId layerId() const;
  Acad::ErrorStatus setColorIndex(Adesk::UInt16 color, bool doSubents = true);
  Adesk::UInt16 colorIndex() const;
  Acad::ErrorStatus setColor(const AcCmColor& color, bool doSubents = true) { return setColorIndex(color.colorIndex(), doSubents); }
  AcCmColor color() const { AcCmColor c; c.setColorIndex(colorIndex()); return c; }
  // "ByLayer", "ByBlock" or a linetype of the table (case-insensitive).
  Acad::ErrorStatus setLinetype(const ACHAR* newVal, bool doSubents = true);
  const ACHAR* linetype() const;  // owned by the entity
  AcDbObjectId blockId() const { return ownerId(); }

  // Exact bounds in world coordinates; eInvalidExtents when there is no geometry.
  virtual Acad::ErrorStatus getGeomExtents(AcDbExtents& extents) const;
  Acad::ErrorStatus geometricExtents(AcDbExtents& extents) const { return getGeomExtents(extents); }
  // Redraw: counted, nothing more.
  Acad::ErrorStatus draw();
  // The same shape moved by the matrix (used for nested blocks and tests).
  virtual Acad::ErrorStatus getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& extents) const;

  AcDbEntityData* entImp() const { return entImp_; }

protected:
  AcDbEntity();

private:
  AcDbEntityData* entImp_;
};
