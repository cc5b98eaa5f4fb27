// The shape picture's one state record, shared by its loading, its window
// and its drawings, and the few readings of it that the drawings need.
#pragma once

#include <windows.h>

#include "Velmo640.h"
#include "zvfm.h"

constexpr int kShapeValueSlots = 30;
constexpr int kShapeDuctBytes = 22;

#pragma pack(push, 1)
struct zvdshapepic_state {
  HPEN thickPen;        // outlines, width (right - left)/150
  HPEN dottedPen;       // centre lines, hidden edges
  HPEN dashDotPen;      // made and deleted with the others; no drawing selects it
  HPEN thinPen;         // dimension and extension lines, symbols
  HFONT textFont;       // dimension texts
  HFONT titleFont;
  short valueCount;     // 0 when the record has no shape data
  short values[kShapeValueSlots];  // values[0] is the shape code
  char classId[8];
  char shownTitle[80];
  char setTitle[80];
  int listBoxId;        // 0: no member list box
  xvrec record;         // the product given to zvdshapepic_init
  zvfm_list members;
  xvdb db;
  int left, top, right, bottom;
  int bandBottom;       // first y below the title band
  double xScale, yScale;  // logical units per picture unit
  short ductCount;      // 0 when the record has no duct record
  unsigned char duct[kShapeDuctBytes];  // attribute 1650 as stored
};
#pragma pack(pop)

// The process's one picture.
zvdshapepic_state& shapepic_state();

// The value at index when the record holds it, else 0.
int shapepic_value(int index);
// The duct record's width or diameter and height, 0 when it has none.
int shapepic_duct_width();
int shapepic_duct_height();
bool shapepic_has_duct();
