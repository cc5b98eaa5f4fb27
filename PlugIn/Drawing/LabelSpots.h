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

// The reference is open for writing: the block is measured as it stands
// unturned, and turned back.
LabelSpot DeviceLabelSpot(AcDbBlockReference& reference);
