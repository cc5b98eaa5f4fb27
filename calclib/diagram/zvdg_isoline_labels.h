// Internal: where the isoline labels of one drawing go. A label is written
// top-left aligned at a reference point inside the plot area only, beside a
// point the plot shows, at the first of the places its caller offers
// (nearest the label's own place first) that leaves the text clear of the
// tick labels (all outside the plot) and of the operating point's mark; when
// no place is clear, at the first place inside the plot. The first label
// written carries the caller's text after the level.
#pragma once

#include <windows.h>

class zvdg_isoline_labels {
 public:
  // Selects nothing: the caller has the isolines' font and alignment selected.
  explicit zvdg_isoline_labels(HDC dc);

  // The extent of the text the next label of the level would carry.
  SIZE extent(float level) const;
  // Writes the level's label dx right of one of n points (device units) in
  // the order given, each a point the plot shows with its label's reference
  // point in the plot too: at the first where the label fits, else at the
  // first; false when there is none.
  bool write(const POINT* points, int n, int dx, float level);
  // Writes the label of a level marked by a circle of radius r around (x, y)
  // beside the circle; false when no place lies inside the plot.
  bool writeBeside(int x, int y, int r, float level);

 private:
  void text(float level, char (&out)[256]) const;
  void writeAt(int x, int y, float level);
  bool inside(const RECT& box) const;
  bool fits(const RECT& box) const;

  HDC dc_;
  RECT plot_;
  bool markShown_;
  RECT mark_;  // the operating point's mark, when shown
  bool first_ = true;
};
