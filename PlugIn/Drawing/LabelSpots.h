// Where the plug-in puts a block's label: a light's above the block on its
// insertion point, a device's beside it, turned with the block. Both the
// labelling and the search for a label that already stands there use these.
#pragma once

#include <acad/AcDbEntities.h>
#include <acad/AcGe.h>

struct LabelSpot {
  AcGePoint3d point;  // the label's alignment point
  double rotation;
  int verticalMode;
};

LabelSpot LightLabelSpot(const AcDbBlockReference& reference);

// The block is measured as it stands unturned, on a copy of the reference
// that belongs to no drawing: the reference itself is only read.
LabelSpot DeviceLabelSpot(const AcDbBlockReference& reference);
