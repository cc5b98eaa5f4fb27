// The entity base: layer, colour, linetype, extents, redraw.
#include "acstubInternal.h"

#include <float.h>

namespace {
int g_redraws = 0;

// An entity not yet in a database resolves names against the working drawing.
AcDbDatabase* DbFor(const AcDbEntity* e) { return e->database() ? e->database() : acstub::WorkingDb(); }
}  // namespace

// Empty extents have their corners inverted, so the first addPoint sets both corners to that
// point.
AcDbExtents::AcDbExtents() : min_(DBL_MAX, DBL_MAX, DBL_MAX), max_(-DBL_MAX, -DBL_MAX, -DBL_MAX) {}

Acad::ErrorStatus AcDbExtents::set(const AcGePoint3d& min, const AcGePoint3d& max) {
  // Any axis where min exceeds max is refused; equal corners are accepted as a flat or
  // single-point box.
  if (min.x > max.x || min.y > max.y || min.z > max.z) return Acad::eInvalidExtents;
  min_ = min;
  max_ = max;
  return Acad::eOk;
}

void AcDbExtents::addPoint(const AcGePoint3d& p) {
  if (p.x < min_.x) min_.x = p.x;
  if (p.y < min_.y) min_.y = p.y;
  if (p.z < min_.z) min_.z = p.z;
  if (p.x > max_.x) max_.x = p.x;
  if (p.y > max_.y) max_.y = p.y;
  if (p.z > max_.z) max_.z = p.z;
}

void AcDbExtents::addExt(const AcDbExtents& other) {
  // Empty extents are skipped so their inverted sentinel corners never widen this box.
  if (other.isEmpty()) return;
  addPoint(other.min_);
  addPoint(other.max_);
}

AcDbEntity::AcDbEntity() : entImp_(new AcDbEntityData) {
  // New entities start on the working drawing's current layer, as AutoCAD's do.
  if (AcDbDatabase* db = acstub::WorkingDb()) entImp_->layer = db->clayer();
}
AcDbEntity::~AcDbEntity() { delete entImp_; }

// Looks the name up in the layer table of the entity's database and returns eKeyNotFound when
// there is no such layer; both flag arguments are ignored.
Acad::ErrorStatus AcDbEntity::setLayer(const ACHAR* name, bool, bool) {
  if (!writable()) return Acad::eNotOpenForWrite;
  AcDbDatabase* db = DbFor(this);
  if (!db || !name) return Acad::eInvalidInput;
  AcDbObjectId layer = acstub::FindRecord(db->layerTableId(), name);
  if (layer.isNull()) return Acad::eKeyNotFound;
  entImp_->layer = layer;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId layer, bool, bool) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // The id must resolve to a layer record that is not erased.
  if (!AcDbLayerTableRecord::cast(acstub::Peek(layer)) || layer.isErased()) return Acad::eInvalidInput;
  entImp_->layer = layer;
  return Acad::eOk;
}

const ACHAR* AcDbEntity::layer() const {
  AcDbLayerTableRecord* rec = acstub::PeekAs<AcDbLayerTableRecord>(entImp_->layer);
  // An id that does not resolve reads as layer "0".
  return rec ? rec->name() : L"0";
}
AcDbObjectId AcDbEntity::layerId() const { return entImp_->layer; }

Acad::ErrorStatus AcDbEntity::setColorIndex(Adesk::UInt16 color, bool) {
  if (!writable()) return Acad::eNotOpenForWrite;
  // Accepts 0 to 256; 256 is the value the DXF writer treats as ByLayer and leaves out.
  if (color > 256) return Acad::eInvalidInput;
  entImp_->color = color;
  return Acad::eOk;
}
Adesk::UInt16 AcDbEntity::colorIndex() const { return entImp_->color; }

Acad::ErrorStatus AcDbEntity::setLinetype(const ACHAR* name, bool) {
  if (!writable()) return Acad::eNotOpenForWrite;
  AcDbDatabase* db = DbFor(this);
  if (!db || !name) return Acad::eInvalidInput;
  AcDbObjectId lt = acstub::FindRecord(db->linetypeTableId(), name);
  if (lt.isNull()) return Acad::eKeyNotFound;
  entImp_->linetype = lt;
  return Acad::eOk;
}

const ACHAR* AcDbEntity::linetype() const {
  AcDbLinetypeTableRecord* rec = acstub::PeekAs<AcDbLinetypeTableRecord>(entImp_->linetype);
  // With no linetype set, this returns "ByLayer", so the DXF writer writes no code 6.
  return rec ? rec->name() : L"ByLayer";
}

Acad::ErrorStatus AcDbEntity::getGeomExtents(AcDbExtents& extents) const {
  AcDbExtents ext;
  // The base getTransformedExtents always fails, so this succeeds only for entities that override
  // it. Empty extents also fail, and extents is left unchanged on any failure.
  Acad::ErrorStatus es = getTransformedExtents(AcGeMatrix3d::kIdentity, ext);
  if (es != Acad::eOk) return es;
  if (ext.isEmpty()) return Acad::eInvalidExtents;
  extents = ext;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::getTransformedExtents(const AcGeMatrix3d&, AcDbExtents&) const {
  return Acad::eInvalidExtents;
}

Acad::ErrorStatus AcDbEntity::draw() {
  // Only counts the call; acstubRedrawCount reads the total.
  ++g_redraws;
  return Acad::eOk;
}

int acstubRedrawCount() { return g_redraws; }
