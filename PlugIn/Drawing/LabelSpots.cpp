#include "LabelSpots.h"

#include <math.h>

#include <algorithm>

namespace {

const double kAboveBlock = 1;     // a light's label above its block
const double kBesideBlock = 100;  // a device's label beyond half its depth
const int kVerticalMiddle = 2;
const int kVerticalBottom = 1;

}  // namespace

LabelSpot LightLabelSpot(const AcDbBlockReference& reference) {
  AcGePoint3d point = reference.position();
  AcDbExtents extents;
  double top = point.z;
  if (reference.geometricExtents(extents) == Acad::eOk) top = std::max(extents.maxPoint().z, point.z);
  point.z = top + kAboveBlock;
  return {point, reference.rotation(), kVerticalMiddle};
}

LabelSpot DeviceLabelSpot(const AcDbBlockReference& reference) {
  const double rotation = reference.rotation();
  // Turning the reference itself to 0 and back would change it: a search for
  // a label would mark every block it looked at as changed.
  AcDbBlockReference unturned(reference.position(), reference.blockTableRecord());
  unturned.setNormal(reference.normal());
  unturned.setScaleFactors(reference.scaleFactors());
  AcDbExtents extents;
  const bool measured = unturned.geometricExtents(extents) == Acad::eOk;
  const double depth = measured ? extents.maxPoint().y - extents.minPoint().y : 0;
  const double distance = depth / 2 + kBesideBlock;
  const AcGePoint3d position = reference.position();
  const AcGePoint3d point(position.x - sin(rotation) * distance, position.y + cos(rotation) * distance, position.z);
  return {point, rotation, kVerticalBottom};
}
