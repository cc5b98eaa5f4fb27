// Plenum boxes of code 107: the full drawing (box, neck and end piece in two
// views, the connection by value 1 and the end piece's shape by value 12)
// and three short forms for records of up to 6 values.
#include "shape_drawings.h"
#include "shape_parts.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
constexpr int kBoxLeft = 60, kBoxRight = 260, kConnectionX = 160;
constexpr int kNeckRight = 330, kEndRight = 380;
constexpr int kConnectionWidth = 74;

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

// Heights right of the views: the neck's at x 410, the end piece's at 480.
void Heights(HDC dc, const View& v, int neckIndex, int endIndex) {
  shapepic_vdim(dc, v.neckTop, v.neckBottom, 410, 388, 388, neckIndex);
  shapepic_vdim(dc, v.endTop, v.endBottom, 480, 388, 388, endIndex);
}

// Left of the box, texts right of their lines: the box heights outermost,
// the offsets of the box's centre next to the box, clear of a spigot on its
// left face.
constexpr int kHeightX = -90, kCentreOffsetX = -20;
constexpr int kFromBox = kBoxLeft - 8;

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
      shapepic_vdim(dc, kUpper.centre() - 37, kUpper.centre() + 37, 180, kBoxLeft + 8, kBoxLeft + 8, 2);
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
    shapepic_vdim(dc, kUpper.centre(), kUpper.bottom, kCentreOffsetX, kFromBox, kFromBox, 14);
    shapepic_vdim(dc, kLower.top, kLower.centre(), kCentreOffsetX, kFromBox, kFromBox, 13);
  }
  if (s.valueCount >= 16) {
    switch (connection) {
      case 1:
        shapepic_hdim(dc, kConnectionX, kBoxRight, 440, 400, 388, 16);
        shapepic_vdim(dc, kLower.centre(), kLower.bottom, 200, kConnectionX, 192, 15);
        break;
      case 2:
        CentreToBottomInside(dc, 100, kUpper.centre(), kUpper.bottom, kBoxLeft + 8, 16);
        break;
      case 3:
        CentreToBottomInside(dc, 100, kUpper.centre(), kUpper.bottom, kConnectionX, 16);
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
  shapepic_vdim(dc, 100, 200, 450, 408, 408, 4);
  shapepic_vdim(dc, 330, 430, 450, 408, 408, 5);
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
  shapepic_vdim(dc, 350, 450, 450, 408, 408, 4);
  shapepic_hdim(dc, 40, 140, 300, 342, 342, 5);
  shapepic_centermark(dc, 300, 400);
  shapepic_centermark(dc, 90, 400);
}

void shapepic_draw_107_3(HDC dc) {
  SideAndFront(dc);
  shapepic_flow_down(dc, 90, 460);
  shapepic_hdim(dc, 40, 140, 300, 342, 342, 4);
  shapepic_vdim(dc, 350, 450, 450, 408, 408, 5);
  shapepic_centermark(dc, 300, 400);
  shapepic_centermark(dc, 90, 400);
}
