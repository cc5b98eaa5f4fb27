// The metafile of one shape drawing seen in picture units.
#include "ShapeRecorder.h"

#include "MetafileRecord.h"

namespace calclibtest {
namespace {
// The metafile's record in picture units of the default layout: the band
// taken off every y, ellipse and arc boxes with their right and bottom edges
// outside as the drawing calls give them.
struct View {
  // Logical y of the band's bottom, which becomes picture y 0.
  int band;
  POINT At(LONG x, LONG y) const { return POINT{x, y - band}; }
  POINT At(POINT p) const { return At(p.x, p.y); }
  // A metafile box keeps its right and bottom edges inside, so adding 1 gives the box the drawing
  // call passed; for example, a recorded right of 109 becomes 110.
  RECT Box(const RECT& r) const { return RECT{r.left, r.top - band, r.right + 1, r.bottom + 1 - band}; }
  // Text extents are only shifted by the band, with their edges left as the metafile keeps them.
  RECT Extent(const RECT& r) const { return RECT{r.left, r.top - band, r.right, r.bottom - band}; }
  static Pen PenOf(const RecordedPen& p) { return Pen{p.style, p.width}; }
};

// Copies each kind of figure in its own drawing order, putting every point through the same band
// shift; the shared order across kinds is dropped.
Drawing Convert(const DrawingRecord& record, const View& v) {
  Drawing d;
  for (const RecordedLine& l : record.lines)
    d.segments.push_back(Segment{v.At(l.x1, l.y1), v.At(l.x2, l.y2), Pen{l.style, l.width}});
  for (const RecordedPolyline& p : record.polylines) {
    Polyline line{{}, View::PenOf(p.pen)};
    for (POINT pt : p.points) line.points.push_back(v.At(pt));
    d.polylines.push_back(line);
  }
  for (const RecordedEllipse& e : record.ellipses) d.ellipses.push_back(Ellipse{v.Box(e.box), View::PenOf(e.pen)});
  for (const RecordedArc& a : record.arcs)
    d.arcs.push_back(Arc{v.Box(a.box), v.At(a.start), v.At(a.end), View::PenOf(a.pen)});
  for (const RecordedText& t : record.texts) d.texts.push_back(Text{t.text, v.At(t.x, t.y), t.align, v.Extent(t.bounds)});
  return d;
}

bool Same(POINT p, int x, int y) { return p.x == x && p.y == y; }
}  // namespace

// Matches exact endpoints in either direction and returns the first such segment.
const Segment* Drawing::FindSegment(int x1, int y1, int x2, int y2) const {
  for (const Segment& s : segments)
    if ((Same(s.a, x1, y1) && Same(s.b, x2, y2)) || (Same(s.a, x2, y2) && Same(s.b, x1, y1))) return &s;
  return nullptr;
}

std::vector<Text> Drawing::TextsOf(const std::string& text) const {
  std::vector<Text> found;
  for (const Text& t : texts)
    if (t.text == text) found.push_back(t);
  return found;
}

bool Drawing::HasText(const std::string& text, int x, int y) const {
  for (const Text& t : texts)
    if (t.text == text && Same(t.at, x, y)) return true;
  return false;
}

// Matches the box exactly as the drawing call gave it, which holds after View::Box has added back
// the right and bottom unit.
const Ellipse* Drawing::FindCircle(int cx, int cy, int r) const {
  for (const Ellipse& e : ellipses)
    if (e.box.left == cx - r && e.box.right == cx + r && e.box.top == cy - r && e.box.bottom == cy + r) return &e;
  return nullptr;
}

// The points must match one for one and in the same order; the same points reversed do not match.
bool Drawing::HasPolyline(const std::vector<POINT>& points) const {
  for (const Polyline& p : polylines) {
    if (p.points.size() != points.size()) continue;
    bool same = true;
    for (size_t i = 0; i < points.size() && same; ++i) same = Same(p.points[i], points[i].x, points[i].y);
    if (same) return true;
  }
  return false;
}

std::vector<std::string> Drawing::AllTexts() const {
  std::vector<std::string> all;
  for (const Text& t : texts) all.push_back(t.text);
  return all;
}

// Finish closes the context before the recorder is destroyed at return, so its destructor has
// nothing left to close.
Drawing RecordDrawing(const std::function<void(HDC)>& draw, int band) {
  MetafileRecorder recorder;
  draw(recorder.dc());
  return Convert(recorder.Finish(), View{band});
}

}  // namespace calclibtest
