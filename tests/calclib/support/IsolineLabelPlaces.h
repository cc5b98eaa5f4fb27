// Where the isoline labels of a recorded flow/pressure diagram stand against
// what they label: a red text at a point of the red isoline drawn just before
// it (its reference point a set offset right of that point), or beside the
// red circle drawn just before it, and at the place its isoline's end or its
// circle gives it whenever it lies clear there, else at the nearest point
// along the isoline from that end where it does.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "MetafileRecord.h"

namespace calclibtest {

// One drawing as a label's place is judged in it.
struct LabelPlot {
  RECT frame;               // the plot area: the box of every black line (frame, grid, clipped curves)
  std::vector<RECT> marks;  // what a label keeps clear of: black texts, the operating point's marks
  int reach;                // how far the operating line reaches either side of it for a label
  int offset;               // how far right of its isoline's point a label is written
};

// The plot of a drawing made in a layout of width x height: a label keeps
// height / 500 + 1 off the operating line (whose pen is height / 1000 wide)
// and stands width / 200 right of its isoline's point.
LabelPlot LabelPlotOf(const DrawingRecord& d, int width, int height);

// "" when the box is clear of every black text (title, axis and tick labels,
// damper positions, all outside the plot) and of the operating point's blue
// lines and circles; else what it crosses.
std::string Crossing(const RECT& box, const DrawingRecord& d);

// What a label was drawn for: the red lines and circles drawn after the
// recorded item 'after' (the label before it, or -1) and before it.
struct Isoline {
  std::vector<RecordedLine> lines;
  std::vector<RecordedEllipse> circles;
};
Isoline IsolineBetween(const DrawingRecord& d, int after, int before);

// Which end of an isoline carries its label, as far as the drawing tells.
enum class LabelledEnd { kUntold, kLast, kFirst };

// "" when the label stands at a point of its own isoline and no point met
// earlier on the walk along it from its labelled end leaves the label clear;
// else what is wrong. firstToo: the isoline may carry its label at its first
// point when its last cannot (damper isolines). end tells where the walk
// started.
std::string OnItsIsoline(const RecordedText& t, const Isoline& own, bool firstToo, const LabelPlot& plot,
                         LabelledEnd* end);

// "" when the label stands beside its circle, within its own width and height
// of it, and right of the circle's middle whenever it lies clear there; else
// what is wrong.
std::string BesideItsCircle(const RecordedText& t, const RECT& circle, const LabelPlot& plot);

}  // namespace calclibtest
