// Draws into an enhanced metafile and reads back what was drawn: line
// segments, polylines, ellipses, arcs and texts with their positions, pens,
// fonts and alignments, in the metafile's logical units, each with its place
// in the drawing order. Drawing tests compare these records instead of
// pixels; the shape tests read them through the picture-unit view of
// ShapeRecorder.h.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace calclibtest {

// The pen selected when a figure was drawn.
struct RecordedPen {
  COLORREF colour = RGB(0, 0, 0);
  int width = 1;
  int style = PS_SOLID;
};

struct RecordedLine {
  int x1, y1, x2, y2;
  COLORREF colour;  // of the pen selected when it was drawn
  int width;
  int style;
  int order;  // of everything recorded, from 0
};

struct RecordedPolyline {
  std::vector<POINT> points;
  RecordedPen pen;
  int order;
};

// Boxes as the metafile keeps them: right and bottom edges inside.
struct RecordedEllipse {
  RECT box;
  COLORREF colour;
  RecordedPen pen;
  int order;
};

struct RecordedArc {
  RECT box;
  POINT start, end;
  RecordedPen pen;
  int order;
};

struct RecordedText {
  int x, y;
  std::string text;
  UINT align;
  COLORREF colour;
  int escapement;  // of the font, tenths of a degree
  int height;      // of the font (logical units, as given)
  RECT bounds;     // the text's extent as the metafile keeps it (logical units)
  int order;
};

struct DrawingRecord {
  std::vector<RecordedLine> lines;
  std::vector<RecordedPolyline> polylines;
  std::vector<RecordedEllipse> ellipses;
  std::vector<RecordedArc> arcs;
  std::vector<RecordedText> texts;
  std::vector<std::string> textStrings() const;
  // Texts equal to text.
  int count(const std::string& text) const;
};

// A metafile device context for one drawing; Finish() closes it and returns
// what it holds.
class MetafileRecorder {
 public:
  MetafileRecorder();
  ~MetafileRecorder();
  MetafileRecorder(const MetafileRecorder&) = delete;
  MetafileRecorder& operator=(const MetafileRecorder&) = delete;

  HDC dc() const { return dc_; }
  DrawingRecord Finish();

 private:
  HDC dc_;
};

}  // namespace calclibtest
