// Run-time class descriptions of every stand-in class (for isKindOf and cast).
#include "acstubInternal.h"

// Walks from this class up its parent chain. A class counts as derived from itself, and the walk
// ends at the root's null parent.
bool AcRxClass::isDerivedFrom(const AcRxClass* other) const {
  for (const AcRxClass* c = this; c; c = c->parent_)
    if (c == other) return true;
  return false;
}

AcRxObject::~AcRxObject() {}
// The root class. Its null parent ends every isDerivedFrom walk.
AcRxClass* AcRxObject::desc() {
  static AcRxClass cls(L"AcRxObject", nullptr);
  return &cls;
}
AcRxClass* AcRxObject::isA() const { return AcRxObject::desc(); }
// Uses the class that isA() reports for the object, not the static type of the pointer.
bool AcRxObject::isKindOf(const AcRxClass* cls) const { return isA()->isDerivedFrom(cls); }

// Defines CLASS::cast. It gives nullptr for a null object or one of another kind, and otherwise
// the same object with const removed.
#define ACSTUB_RX_CAST(CLASS) \
  CLASS* CLASS::cast(const AcRxObject* obj) { \
    return obj && obj->isKindOf(desc()) ? static_cast<CLASS*>(const_cast<AcRxObject*>(obj)) : nullptr; \
  }
// Each line gives a class with its base class, as ACSTUB_RX_DEFINE takes them. Only the three
// registry classes get their cast defined here.
ACSTUB_RX_DEFINE(AcRxDictionary, AcRxObject)
ACSTUB_RX_CAST(AcRxDictionary)
ACSTUB_RX_DEFINE(AcEdCommandStack, AcRxObject)
ACSTUB_RX_CAST(AcEdCommandStack)
ACSTUB_RX_DEFINE(AcRxDynamicLinker, AcRxObject)
ACSTUB_RX_CAST(AcRxDynamicLinker)

ACSTUB_RX_DEFINE(AcDbObject, AcRxObject)
ACSTUB_RX_DEFINE(AcDbEntity, AcDbObject)
ACSTUB_RX_DEFINE(AcDbLine, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbCircle, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbArc, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbEllipse, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbFace, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbText, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbMText, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbBlockReference, AcDbEntity)
ACSTUB_RX_DEFINE(AcDbSymbolTable, AcDbObject)
ACSTUB_RX_DEFINE(AcDbBlockTable, AcDbSymbolTable)
ACSTUB_RX_DEFINE(AcDbLayerTable, AcDbSymbolTable)
ACSTUB_RX_DEFINE(AcDbLinetypeTable, AcDbSymbolTable)
ACSTUB_RX_DEFINE(AcDbTextStyleTable, AcDbSymbolTable)
ACSTUB_RX_DEFINE(AcDbRegAppTable, AcDbSymbolTable)
ACSTUB_RX_DEFINE(AcDbSymbolTableRecord, AcDbObject)
ACSTUB_RX_DEFINE(AcDbBlockTableRecord, AcDbSymbolTableRecord)
ACSTUB_RX_DEFINE(AcDbLayerTableRecord, AcDbSymbolTableRecord)
ACSTUB_RX_DEFINE(AcDbLinetypeTableRecord, AcDbSymbolTableRecord)
ACSTUB_RX_DEFINE(AcDbTextStyleTableRecord, AcDbSymbolTableRecord)
ACSTUB_RX_DEFINE(AcDbRegAppTableRecord, AcDbSymbolTableRecord)
