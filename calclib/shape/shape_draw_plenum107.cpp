// Plenum boxes of code 107: the full drawing (box, neck and end piece in two
// views, the connection by value 1 and the end piece's shape by value 12)
// and three short forms for records of up to 6 values.
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
// Across the picture: the box heights at its left edge, the box's centre
// offsets next to the box, the box, neck and end piece, the end piece's
// heights at the right edge; the neck's heights stand inside the neck.
constexpr int kBoxLeft = 100, kBoxRight = 300, kConnectionX = 200;
constexpr int kNeckRight = 370, kEndRight = 420;
constexpr int kConnectionWidth = 74;
constexpr int kHeightX = 5;          // texts right of the line, up to the offsets' extension lines
constexpr int kCentreOffsetX = 72;   // texts left of the line, clear of a spigot on the left face
constexpr int kNeckHeightX = kBoxRight + 8;
constexpr int kEndHeightX = kEndRight + 15;
constexpr int kFromBox = kBoxLeft - 8;
constexpr int kShortExtension = 5;   // the offsets' extension lines end just past their line
// The short forms' heights right of their boxes (which end at 400), the
// texts inside the picture.
constexpr int kShortFormHeightX = 430;

struct View {
  int top, bottom;             // the box
  int neckTop, neckBottom;
  int endTop, endBottom;
  int centre() const { return (top + bottom) / 2; }
};
constexpr View kUpper = {30, 380, 80, 330, 55, 355};
constexpr View kLower = {470, 670, 505, 635, 478, 662};

// A curved end piece: straight against the neck, the corners chamfered.
void CurvedEnd(HDC dc, const View& v) {
  shapepic_line(dc, kNeckRight, v.endTop, kNeckRight, v.endBottom);
  shapepic_moveto(dc, kNeckRight, v.endTop);
  shapepic_lineto(dc, kNeckRight + 32, v.endTop + 32);
  shapepic_lineto(dc, kEndRight, v.endTop + 96);
  shapepic_lineto(dc, kEndRight, v.endBottom - 96);
  shapepic_lineto(dc, kNeckRight + 32, v.endBottom - 32);
  shapepic_lineto(dc, kNeckRight, v.endBottom);
}

void Body(HDC dc, const View& v, bool curvedEnd, bool endPiece) {
  shapepic_thick(dc);
  shapepic_rect(dc, kBoxLeft, v.top, kBoxRight, v.bottom);
  shapepic_rect(dc, kBoxRight, v.neckTop, kNeckRight, v.neckBottom);
  if (!endPiece) return;
  if (curvedEnd)
    CurvedEnd(dc, v);
  else
    shapepic_rect(dc, kNeckRight, v.endTop, kEndRight, v.endBottom);
}

// The neck's height inside the neck, between its own edges; the end piece's
// right of it.
void Heights(HDC dc, const View& v, int neckIndex, int endIndex) {
  shapepic_dim(dc, kNeckHeightX, v.neckTop, kNeckHeightX, v.neckBottom, neckIndex);
  shapepic_vdim(dc, v.endTop, v.endBottom, kEndHeightX, kEndRight + 8, kEndRight + 8, endIndex);
}

// The distance between the box's centre line and one of its faces, left of
// the box with the text towards the box heights.
void CentreOffset(HDC dc, int y1, int y2, int valueIndex) {
  shapepic_dim_text_left(dc, kCentreOffsetX, y1, y2, valueIndex);
  shapepic_line(dc, kFromBox, y1, kCentreOffsetX - kShortExtension, y1);
  shapepic_line(dc, kFromBox, y2, kCentreOffsetX - kShortExtension, y2);
}

// A vertical dimension inside the box at x from the connection's centre line
// (drawn from fromX) down to the box's bottom face.
void CentreToBottomInside(HDC dc, int x, int centreY, int bottomY, int fromX, int valueIndex) {
  shapepic_dim(dc, x, centreY, x, bottomY, valueIndex);
  shapepic_line(dc, fromX, centreY, x - 10, centreY);
}
}  // namespace

void shapepic_draw_107(HDC dc) {
  const zvdshapepic_state& s = shapepic_state();
  const int connection = s.values[1];
  const int endShape = s.values[12];  // a switch, 0 when the record does not hold it
  const bool endPiece = endShape >= 0 && endShape <= 2;
  Body(dc, kUpper, endShape == 2, endPiece);
  Body(dc, kLower, endShape == 1, endPiece);

  switch (connection) {
    case 1:
      shapepic_spigot_bottom(dc, kConnectionX, kUpper.bottom, kConnectionWidth);
      shapepic_circle(dc, kConnectionX, kLower.centre(), 37);
      shapepic_dim(dc, kConnectionX - 37, 360, kConnectionX + 37, 360, 2);
      break;
    case 2:
      // The spigot's width inside the box, right of the centre mark.
      shapepic_spigot_left(dc, kBoxLeft, kUpper.centre(), kConnectionWidth);
      shapepic_spigot_left(dc, kBoxLeft, kLower.centre(), kConnectionWidth);
      shapepic_vdim(dc, kUpper.centre() - 37, kUpper.centre() + 37, kBoxLeft + 120, kBoxLeft + 8, kBoxLeft + 8, 2);
      break;
    case 3:
      shapepic_circle(dc, kConnectionX, kUpper.centre(), 37);
      shapepic_spigot_top(dc, kConnectionX, kLower.top, kConnectionWidth);
      shapepic_dim(dc, kConnectionX - 37, 515, kConnectionX + 37, 515, 2);
      break;
    default:
      break;
  }

  shapepic_vdim(dc, kUpper.top, kUpper.bottom, kHeightX, kFromBox, kFromBox, 3);
  shapepic_vdim(dc, kLower.top, kLower.bottom, kHeightX, kFromBox, kFromBox, 4);
  Heights(dc, kUpper, 6, 9);
  // The lower neck's height is its own value when the record gives one.
  Heights(dc, kLower, s.values[7] >= 1 ? 7 : 6, 10);
  shapepic_hdim(dc, kBoxLeft, kBoxRight, 720, 678, 678, 5);
  shapepic_hdim(dc, kBoxRight, kNeckRight, 720, 643, 643, 8);
  // The end piece's depth below the others: its text is as wide as the piece.
  shapepic_hdim(dc, kNeckRight, kEndRight, 765, 670, 670, 11);
  if (s.valueCount > 13) {
    CentreOffset(dc, kUpper.centre(), kUpper.bottom, 14);
    CentreOffset(dc, kLower.top, kLower.centre(), 13);
  }
  if (s.valueCount >= 16) {
    switch (connection) {
      case 1:
        shapepic_hdim(dc, kConnectionX, kBoxRight, 440, 400, 388, 16);
        shapepic_vdim(dc, kLower.centre(), kLower.bottom, kConnectionX + 40, kConnectionX, kConnectionX + 32, 15);
        break;
      case 2:
        CentreToBottomInside(dc, kBoxLeft + 40, kUpper.centre(), kUpper.bottom, kBoxLeft + 8, 16);
        break;
      case 3:
        CentreToBottomInside(dc, kBoxLeft + 40, kUpper.centre(), kUpper.bottom, kConnectionX, 16);
        shapepic_hdim(dc, kConnectionX, kBoxRight, 420, kUpper.centre(), 388, 15);
        break;
      default:
        break;
    }
  }
  const int markX = connection == 2 ? kBoxLeft : kConnectionX;
  shapepic_centermark(dc, markX, connection == 1 ? kUpper.bottom : kUpper.centre());
  shapepic_centermark(dc, markX, connection == 3 ? kLower.top : kLower.centre());
}

void shapepic_draw_107_1(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 110, 100, 400, 200);
  shapepic_rect(dc, 110, 330, 400, 430);
  shapepic_spigot_left(dc, 110, 150, 80);
  shapepic_spigot_left(dc, 110, 380, 80);
  shapepic_flow_down(dc, 255, 440);
  shapepic_hdim(dc, 110, 400, 60, 92, 92, 3);
  shapepic_vdim(dc, 100, 200, kShortFormHeightX, 408, 408, 4);
  shapepic_vdim(dc, 330, 430, kShortFormHeightX, 408, 408, 5);
  shapepic_vdim(dc, 340, 420, 40, 82, 82, 2);
  shapepic_centermark(dc, 110, 150);
  shapepic_centermark(dc, 110, 380);
}

namespace {
// Side view 100 x 100 with its spigot, front 200 x 100 with a round outlet.
void SideAndFront(HDC dc) {
  shapepic_thick(dc);
  shapepic_rect(dc, 40, 350, 140, 450);
  shapepic_spigot_left(dc, 40, 400, 80);
  shapepic_rect(dc, 200, 350, 400, 450);
  shapepic_circle(dc, 300, 400, 40);
  shapepic_hdim(dc, 260, 340, 500, 400, 400, 2);
  shapepic_hdim(dc, 200, 400, 300, 342, 342, 3);
}
}  // namespace

void shapepic_draw_107_2(HDC dc) {
  SideAndFront(dc);
  shapepic_flow_right(dc, 400);
  shapepic_vdim(dc, 350, 450, kShortFormHeightX, 408, 408, 4);
  shapepic_hdim(dc, 40, 140, 300, 342, 342, 5);
  shapepic_centermark(dc, 300, 400);
  shapepic_centermark(dc, 90, 400);
}

void shapepic_draw_107_3(HDC dc) {
  SideAndFront(dc);
  shapepic_flow_down(dc, 90, 460);
  shapepic_hdim(dc, 40, 140, 300, 342, 342, 4);
  shapepic_vdim(dc, 350, 450, kShortFormHeightX, 408, 408, 5);
  shapepic_centermark(dc, 300, 400);
  shapepic_centermark(dc, 90, 400);
}
