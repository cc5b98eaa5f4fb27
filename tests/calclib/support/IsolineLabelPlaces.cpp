// Isoline labels against their own isolines and circles, in a recorded
// drawing.
#include "IsolineLabelPlaces.h"

#include <stdlib.h>

#include <algorithm>
#include <utility>

#include "TextBox.h"

namespace calclibtest {
namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kBlack = RGB(0, 0, 0);
// How far a place must be clear (inside the plot, off the texts and marks)
// for a label to be held to fit there: the extent the metafile keeps of a
// text may differ by a unit from the one the library measures.
const int kSlack = 2;

std::string At(POINT p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

RECT Grown(const RECT& r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

RECT LineBox(const RecordedLine& l) {
  return RECT{std::min(l.x1, l.x2), std::min(l.y1, l.y2), std::max(l.x1, l.x2), std::max(l.y1, l.y2)};
}

RECT FrameOf(const DrawingRecord& d) {
  RECT frame = {0, 0, -1, -1};
  for (const RecordedLine& l : d.lines) {
    if (l.colour != kBlack) continue;
    if (frame.right < frame.left) frame = RECT{l.x1, l.y1, l.x1, l.y1};
    for (POINT p : {POINT{l.x1, l.y1}, POINT{l.x2, l.y2}}) {
      frame.left = std::min(frame.left, p.x);
      frame.right = std::max(frame.right, p.x);
      frame.top = std::min(frame.top, p.y);
      frame.bottom = std::max(frame.bottom, p.y);
    }
  }
  return frame;
}

bool StrictlyInside(POINT p, const RECT& r) { return r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom; }

// Whether the label, moved to have its reference point at 'at', would lie
// clearly inside the plot and clear of the texts around it and of the
// operating point's marks.
bool ClearAt(const RecordedText& t, POINT at, const LabelPlot& plot) {
  RECT box = TextBox(t);
  OffsetRect(&box, at.x - t.x, at.y - t.y);
  if (!Within(Grown(box, kSlack), plot.frame)) return false;
  const RECT reach = Grown(box, plot.reach + kSlack);
  for (const RECT& mark : plot.marks)
    if (Overlap(reach, mark)) return false;
  return true;
}

bool Same(POINT a, POINT b) { return a.x == b.x && a.y == b.y; }
POINT Start(const RecordedLine& l) { return POINT{l.x1, l.y1}; }
POINT End(const RecordedLine& l) { return POINT{l.x2, l.y2}; }
bool Touches(const RecordedLine& l, POINT p) { return Same(Start(l), p) || Same(End(l), p); }

// The end of line a that line b does not share; false when that is not one
// point (the two lines do not meet, or are the same).
bool OuterEnd(const RecordedLine& a, const RecordedLine& b, POINT* out) {
  bool startShared = Touches(b, Start(a)), endShared = Touches(b, End(a));
  if (startShared == endShared) return false;
  *out = startShared ? End(a) : Start(a);
  return true;
}

// Whether a recorded end of an isoline shows it leaving the plot where its
// end may not carry the label: through the right edge, the top or the bottom
// (the lines are clipped to the frame).
bool LeavesPastRightTopOrBottom(POINT p, const RECT& r) { return p.x >= r.right || p.y <= r.top || p.y >= r.bottom; }

struct Walk {
  LabelledEnd end = LabelledEnd::kUntold;
  std::vector<POINT> points;  // the drawn points in the order the walk meets them, that end first
};

// The walk along the isoline from the end that carries its label: the last
// end when it lies inside the plot, or always where the first may not carry
// it; an isoline whose first may and whose last leaves the plot past its
// right edge, top or bottom, from its first end when that lies inside, else
// from its last. Untold when the drawing does not show which end that is.
Walk WalkFromLabelledEnd(const Isoline& own, bool firstToo, const RECT& frame) {
  const std::vector<RecordedLine>& l = own.lines;
  const size_t n = l.size();
  POINT first, last;
  Walk walk;
  if (n < 2 || !OuterEnd(l[0], l[1], &first) || !OuterEnd(l[n - 1], l[n - 2], &last)) return walk;
  walk.end = LabelledEnd::kLast;
  if (firstToo && !StrictlyInside(last, frame)) {
    if (!LeavesPastRightTopOrBottom(last, frame)) return Walk();
    if (StrictlyInside(first, frame))
      walk.end = LabelledEnd::kFirst;
    else if (!LeavesPastRightTopOrBottom(first, frame))
      return Walk();
  }
  const bool fromFirst = walk.end == LabelledEnd::kFirst;
  walk.points.push_back(fromFirst ? first : last);
  for (size_t k = 0; k < n; ++k) {
    const RecordedLine& line = l[fromFirst ? k : n - 1 - k];
    // The end nearer the walk so far comes first.
    POINT a = Start(line), b = End(line), from = walk.points.back();
    long da = labs(a.x - from.x) + labs(a.y - from.y), db = labs(b.x - from.x) + labs(b.y - from.y);
    if (db < da) std::swap(a, b);
    walk.points.push_back(a);
    walk.points.push_back(b);
  }
  return walk;
}

}  // namespace

LabelPlot LabelPlotOf(const DrawingRecord& d, int width, int height) {
  LabelPlot plot{FrameOf(d), {}, height / 500 + 1, width / 200};
  for (const RecordedText& t : d.texts)
    if (t.colour != kRed) plot.marks.push_back(TextBox(t));
  for (const RecordedLine& l : d.lines)
    if (l.colour == kBlue) plot.marks.push_back(LineBox(l));
  for (const RecordedEllipse& e : d.ellipses)
    if (e.colour == kBlue) plot.marks.push_back(e.box);
  return plot;
}

std::string Crossing(const RECT& box, const DrawingRecord& d) {
  for (const RecordedText& t : d.texts)
    if (t.colour != kRed && Overlap(box, TextBox(t))) return "the text \"" + t.text + "\"";
  for (const RecordedLine& l : d.lines)
    if (l.colour == kBlue && Overlap(box, LineBox(l))) return "the operating line";
  for (const RecordedEllipse& e : d.ellipses)
    if (e.colour == kBlue && Overlap(box, e.box)) return "the operating point";
  return "";
}

Isoline IsolineBetween(const DrawingRecord& d, int after, int before) {
  Isoline own;
  for (const RecordedLine& l : d.lines)
    if (l.colour == kRed && after < l.order && l.order < before) own.lines.push_back(l);
  for (const RecordedEllipse& e : d.ellipses)
    if (e.colour == kRed && after < e.order && e.order < before) own.circles.push_back(e);
  return own;
}

std::string OnItsIsoline(const RecordedText& t, const Isoline& own, bool firstToo, const LabelPlot& plot,
                         LabelledEnd* end) {
  const POINT at = {t.x - plot.offset, t.y};
  bool onIt = false;
  for (const RecordedLine& l : own.lines) onIt = onIt || Touches(l, at);
  if (!onIt) return "not at a point of its isoline " + At(at);
  const Walk walk = WalkFromLabelledEnd(own, firstToo, plot.frame);
  *end = walk.end;
  for (POINT p : walk.points) {
    if (Same(p, at)) break;
    if (StrictlyInside(p, plot.frame) && ClearAt(t, POINT{p.x + plot.offset, p.y}, plot))
      return "at " + At(at) + ", though it lies clear at " + At(p) + ", nearer its isoline's labelled end";
  }
  return "";
}

std::string BesideItsCircle(const RecordedText& t, const RECT& circle, const LabelPlot& plot) {
  const RECT box = TextBox(t);
  const LONG w = box.right - box.left, h = box.bottom - box.top;
  const LONG gapX = std::max({0L, box.left - circle.right, circle.left - box.right});
  const LONG gapY = std::max({0L, box.top - circle.bottom, circle.top - box.bottom});
  if (gapX > w || gapY > h) return "not beside its circle";
  // The circle's middle and radius (the recorded box may keep its last unit).
  const POINT right = {(circle.left + circle.right + 1) / 2 + (circle.right - circle.left) / 2,
                       (circle.top + circle.bottom + 1) / 2};
  if ((labs(t.x - right.x) > 1 || labs(t.y - right.y) > 1) && ClearAt(t, right, plot))
    return "at " + At(POINT{t.x, t.y}) + ", though it lies clear at " + At(right) + " right of its circle";
  return "";
}

}  // namespace calclibtest
