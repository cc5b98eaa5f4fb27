// Holders that give AutoCAD back what a drawing operation took: an object
// opened by id (closed when the holder goes) and a selection set (freed).
#pragma once

#include <acad/AcDbObject.h>
#include <acad/aced.h>

// An object opened by id in a mode; closed when the holder goes, unless the
// caller closed it already through close().
template <class T>
class ObjectHolder {
public:
  ObjectHolder() = default;
  ObjectHolder(AcDbObjectId id, AcDb::OpenMode mode) { open(id, mode); }
  // Takes over an object that the caller opened (or made).
  explicit ObjectHolder(T* object) : object_(object) {}
  ~ObjectHolder() { close(); }
  ObjectHolder(const ObjectHolder&) = delete;
  ObjectHolder& operator=(const ObjectHolder&) = delete;

  Acad::ErrorStatus open(AcDbObjectId id, AcDb::OpenMode mode) {
    close();
    status_ = acdbOpenObject(object_, id, mode, false);
    if (status_ != Acad::eOk) object_ = nullptr;
    return status_;
  }
  // Closes now; the close status (eOk when nothing was open).
  Acad::ErrorStatus close() {
    Acad::ErrorStatus es = Acad::eOk;
    if (object_) es = object_->close();
    object_ = nullptr;
    return es;
  }
  // Closes what is held and takes over object.
  void reset(T* object) {
    close();
    object_ = object;
  }
  // Hands the open object over to the caller, who closes it.
  T* release() {
    T* object = object_;
    object_ = nullptr;
    return object;
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  Acad::ErrorStatus status() const { return status_; }

private:
  T* object_ = nullptr;
  Acad::ErrorStatus status_ = Acad::eOk;
};

// A selection set that acedSSGet filled; freed when the holder goes.
class SelectionSet {
public:
  SelectionSet() { name_[0] = name_[1] = 0; }
  ~SelectionSet() { Free(); }
  SelectionSet(const SelectionSet&) = delete;
  SelectionSet& operator=(const SelectionSet&) = delete;

  // acedSSGet's result; the set is held when it is RTNORM.
  int Get(const ACHAR* mode, const void* pt1) {
    Free();
    int rc = acedSSGet(mode, pt1, nullptr, nullptr, name_);
    held_ = rc == RTNORM;
    return rc;
  }
  void Free() {
    if (held_) acedSSFree(name_);
    held_ = false;
  }
  // The number of objects in the set; 0 when none is held.
  Adesk::Int32 Length() const {
    Adesk::Int32 length = 0;
    if (!held_ || acedSSLength(name_, &length) != RTNORM || length < 0) return 0;
    return length;
  }
  // The id of the object at index; false when it cannot be read.
  bool ObjectAt(Adesk::Int32 index, AcDbObjectId& id) const {
    ads_name entity;
    if (!held_ || index < 0 || acedSSName(name_, index, entity) != RTNORM) return false;
    return acdbGetObjectId(id, entity) == Acad::eOk;
  }
  // The id of the first object of the set; false when it cannot be read.
  bool FirstObject(AcDbObjectId& id) const { return Length() > 0 && ObjectAt(0, id); }

private:
  ads_name name_;
  bool held_ = false;
};
