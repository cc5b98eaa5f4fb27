// Isoline labels kept inside the plot area: a label whose reference point
// lies outside it would be cut by the frame or written over the tick labels,
// and a level whose isoline ends outside the plot is labelled where the
// isoline runs inside it, beside a point the plot shows.
#include "zvdg_isoline_labels.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "gw_draw.h"
#include "zvdg_state.h"

namespace {
bool Overlap(const RECT& a, const RECT& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
}  // namespace

zvdg_isoline_labels::zvdg_isoline_labels(HDC dc) : dc_(dc) {
  int left = 0, top = 0, right = 0, bottom = 0;
  dgcore_get_plotrect(zvdg.core, &left, &top, &right, &bottom);
  plot_ = RECT{left, top, right, bottom};
  zvdg_opmark mark = zvdg_operating_mark();
  markShown_ = mark.shown;
  // The line's pen is at most this wide on either side of its position.
  int reach = mark.circles ? mark.r : zvdg.height / 500 + 1;
  mark_ = mark.circles ? RECT{mark.x - reach, mark.y - reach, mark.x + reach, mark.y + reach}
                       : RECT{mark.x - reach, top, mark.x + reach, bottom};
}

// The caller's text is never used as a format.
void zvdg_isoline_labels::text(float level, char (&out)[256]) const {
  if (first_ && zvdg.lpalabel[0])
    snprintf(out, sizeof out, "%0.0f %s", level, zvdg.lpalabel);
  else
    snprintf(out, sizeof out, "%0.0f", level);
}

SIZE zvdg_isoline_labels::extent(float level) const {
  char label[256];
  text(level, label);
  SIZE size = {0, 0};
  GetTextExtentPoint32A(dc_, label, static_cast<int>(strlen(label)), &size);
  return size;
}

bool zvdg_isoline_labels::inside(const RECT& box) const {
  return box.left >= plot_.left && box.right <= plot_.right && box.top >= plot_.top && box.bottom <= plot_.bottom;
}

// Inside the plot, which keeps it off the tick labels, and off the operating
// point's mark.
bool zvdg_isoline_labels::fits(const RECT& box) const {
  return inside(box) && !(markShown_ && Overlap(box, mark_));
}

void zvdg_isoline_labels::writeAt(int x, int y, float level) {
  char label[256];
  text(level, label);
  gwtextout(dc_, x, y, "%s", label);
  first_ = false;
}

bool zvdg_isoline_labels::write(const POINT* points, int n, int dx, float level) {
  SIZE size = extent(level);
  int chosen = -1;
  for (int i = 0; i < n; ++i) {
    const POINT& p = points[i];
    // The point and the label's reference point dx right of it.
    if (!inside(RECT{p.x, p.y, p.x + dx, p.y})) continue;
    bool fitting = fits(RECT{p.x + dx, p.y, p.x + dx + size.cx, p.y + size.cy});
    if (chosen < 0 || fitting) chosen = i;
    if (fitting) break;
  }
  if (chosen < 0) return false;
  writeAt(points[chosen].x + dx, points[chosen].y, level);
  return true;
}

bool zvdg_isoline_labels::writeBeside(int x, int y, int r, float level) {
  SIZE size = extent(level);
  // Right of the circle from its centre down (the usual place), from its
  // centre up, then left of it; side tells which way is away from it.
  struct Place {
    POINT at;
    int side;
  };
  const Place places[4] = {{{x + r, y}, 1},
                           {{x + r, y - size.cy}, 1},
                           {{x - r - size.cx, y}, -1},
                           {{x - r - size.cx, y - size.cy}, -1}};
  for (const Place& p : places) {
    if (fits(RECT{p.at.x, p.at.y, p.at.x + size.cx, p.at.y + size.cy})) {
      writeAt(p.at.x, p.at.y, level);
      return true;
    }
  }
  // A circle at the plot's edge or beside the operating line: each place
  // moved, by less than the label's own size, into the plot and away from
  // the circle past the line.
  for (const Place& p : places) {
    RECT box = {p.at.x, p.at.y, p.at.x + size.cx, p.at.y + size.cy};
    if (box.bottom > plot_.bottom)
      OffsetRect(&box, 0, plot_.bottom - box.bottom);
    else if (box.top < plot_.top)
      OffsetRect(&box, 0, plot_.top - box.top);
    if (markShown_ && Overlap(box, mark_))
      OffsetRect(&box, p.side > 0 ? mark_.right + 1 - box.left : mark_.left - 1 - box.right, 0);
    bool nearby = abs(box.left - p.at.x) <= size.cx && abs(box.top - p.at.y) <= size.cy;
    if (nearby && fits(box)) {
      writeAt(box.left, box.top, level);
      return true;
    }
  }
  const POINT at[4] = {places[0].at, places[1].at, places[2].at, places[3].at};
  return write(at, 4, 0, level);
}
