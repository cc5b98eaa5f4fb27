// Block references: the block transform and extents through it.
#include "acstubInternal.h"

#include <algorithm>

namespace {
// Blocks being measured, outermost first: a block that holds a reference to
// itself (directly or through others) is not entered again.
std::vector<AcDbStub*> g_measuring;
}

// A fresh reference has unit scale, no rotation, a Z normal and no block.
AcDbBlockReference::AcDbBlockReference() : normal_(AcGeVector3d::kZAxis), scale_(1, 1, 1), rotation_(0) {}
AcDbBlockReference::AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId block)
    : position_(position), normal_(AcGeVector3d::kZAxis), scale_(1, 1, 1), rotation_(0), block_(block) {}

Acad::ErrorStatus AcDbBlockReference::setPosition(const AcGePoint3d& p) {
  if (!writable()) return Acad::eNotOpenForWrite;
  position_ = p;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setRotation(double angle) {
  if (!writable()) return Acad::eNotOpenForWrite;
  rotation_ = angle;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setNormal(const AcGeVector3d& n) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // A zero normal is refused; any other is kept at unit length.
  if (n.length() == 0) return Acad::eInvalidInput;
  normal_ = n.normal();
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGePoint3d& scale) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // A zero factor on any axis is refused, since it would flatten the block.
  if (scale.x == 0 || scale.y == 0 || scale.z == 0) return Acad::eInvalidInput;
  scale_ = scale;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId block) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // The id must open as a block table record.
  if (!AcDbBlockTableRecord::cast(acstub::Peek(block))) return Acad::eInvalidInput;
  block_ = block;
  return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
  AcGeVector3d ax = acstubArbitraryXAxis(normal_);
  AcGeVector3d ay = normal_.crossProduct(ax);
  AcGeMatrix3d ocs;
  ocs.setCoordSystem(AcGePoint3d::kOrigin, ax, ay, normal_);
  AcGePoint3d origin;
  if (AcDbBlockTableRecord* block = acstub::PeekAs<AcDbBlockTableRecord>(block_)) origin = block->origin();
  // Applied right to left: the block origin moves to zero, then scale, rotation about Z, the
  // normal's coordinate system, then position. With origin (1,0,0), position (10,0,0), scale 2 and
  // a Z normal, the block point (2,0,0) goes to (1,0,0), (2,0,0), then (12,0,0).
  return AcGeMatrix3d::translation(position_ - AcGePoint3d::kOrigin) * ocs * AcGeMatrix3d::rotationZ(rotation_) *
         AcGeMatrix3d::scaling(scale_.x, scale_.y, scale_.z) *
         AcGeMatrix3d::translation(AcGePoint3d::kOrigin - origin);
}

Acad::ErrorStatus AcDbBlockReference::getTransformedExtents(const AcGeMatrix3d& m, AcDbExtents& ext) const {
  AcDbBlockTableRecord* block = acstub::PeekAs<AcDbBlockTableRecord>(block_);
  if (!block) return Acad::eInvalidExtents;
  // A block already being measured further out yields eInvalidExtents, so self-referencing blocks
  // end instead of recursing.
  if (std::find(g_measuring.begin(), g_measuring.end(), block_.stub()) != g_measuring.end())
    return Acad::eInvalidExtents;
  g_measuring.push_back(block_.stub());
  // The caller's matrix acts after the block transform, so nested references compose outward.
  AcGeMatrix3d total = m * blockTransform();
  AcDbExtents own;
  for (const AcDbObjectId& id : block->imp()->children) {
    if (id.isErased()) continue;
    // Each child's own status is ignored; a child that adds nothing just leaves own smaller.
    if (AcDbEntity* ent = acstub::PeekAs<AcDbEntity>(id)) ent->getTransformedExtents(total, own);
  }
  g_measuring.pop_back();
  // When nothing was added, ext is left untouched.
  if (own.isEmpty()) return Acad::eInvalidExtents;
  ext.addExt(own);
  return Acad::eOk;
}
