// Draws into an enhanced metafile and reads back what was drawn: line
// segments, circles and texts with their positions, pens and alignments.
// Drawing tests compare these records instead of pixels.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace calclibtest {

struct RecordedLine {
  int x1, y1, x2, y2;
  COLORREF colour;  // of the pen selected when it was drawn
  int width;
};

struct RecordedEllipse {
  RECT box;
  COLORREF colour;
};

struct RecordedText {
  int x, y;
  std::string text;
  UINT align;
  COLORREF colour;
  int escapement;  // of the font, tenths of a degree
  int height;      // of the font (logical units, as given)
};

struct DrawingRecord {
  std::vector<RecordedLine> lines;
  std::vector<RecordedEllipse> ellipses;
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
