// What a shape picture draws, recorded with MetafileRecorder and seen in
// picture units of the default layout (logical y minus the band of 40):
// lines, polylines, ellipses, arcs and texts with the pen of each, and the
// look-ups the shape tests make on them.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace calclibtest {

struct Pen {
  int style = PS_SOLID;
  int width = 1;
};

struct Segment {
  POINT a, b;
  Pen pen;
};

struct Polyline {
  std::vector<POINT> points;
  Pen pen;
};

struct Ellipse {
  RECT box;
  Pen pen;
};

struct Arc {
  RECT box;
  POINT start, end;
  Pen pen;
};

struct Text {
  std::string text;
  POINT at;
  UINT align;
  RECT box;  // the extent the metafile gives the text
};

struct Drawing {
  std::vector<Segment> segments;
  std::vector<Polyline> polylines;
  std::vector<Ellipse> ellipses;
  std::vector<Arc> arcs;
  std::vector<Text> texts;

  // A straight line between the two points (either way round), or nullptr.
  const Segment* FindSegment(int x1, int y1, int x2, int y2) const;
  bool HasSegment(int x1, int y1, int x2, int y2) const { return FindSegment(x1, y1, x2, y2) != nullptr; }
  // The texts drawn with this content.
  std::vector<Text> TextsOf(const std::string& text) const;
  bool HasText(const std::string& text, int x, int y) const;
  // An ellipse with this centre and half-axis, or nullptr.
  const Ellipse* FindCircle(int cx, int cy, int r) const;
  bool HasPolyline(const std::vector<POINT>& points) const;
  // All texts, in drawing order.
  std::vector<std::string> AllTexts() const;
};

// Runs draw on a metafile context and reads back what it drew; the band of
// the default layout (40) is taken off every y.
Drawing RecordDrawing(const std::function<void(HDC)>& draw, int band = 40);

}  // namespace calclibtest
