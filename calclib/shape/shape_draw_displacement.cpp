// Displacement units (codes 120 to 129): an elevation of the body with the
// connection's stubs on its top edge, and a plan of the body's outline with
// the connection, both on the axis x 210.
#include "shape_dimensions.h"
#include "shape_drawings.h"
#include "shape_primitives.h"
#include "shape_state.h"

namespace {
// The shared centre line: each plan's connection and every centre mark sit on x 210.
constexpr int kAxis = 210;
// Stubs rise 20 above the body's top edge in each elevation.
constexpr int kStubHeight = 20;
// Extension lines start 8 off the outline they leave, for example at 358 for an edge at 350.
constexpr int kExtensionGap = 8;
// Extension lines run 10 past their dimension line.
constexpr int kExtensionBeyond = 10;

// The common elevation: body, base line and summed height when the record
// holds the base band's value, stubs, height dimension.
struct Elevation {
  // The body's rectangle in picture units.
  int left, right, top, bottom;
  // Stubs at these x positions stand on the top edge.
  int stubLeft, stubRight;
  int summedFrom;   // value count from which the base band is drawn and added
  int heightIndex;  // the body height's value
  int bandIndex;    // the base band's value
  // The height dimension's x; its extension lines end at dimX + 10.
  int dimX;
};

// Draws the body, an optional band line, two stubs and the height dimension with both extension
// lines; the band line and shapepic_dim_sum share the threshold summedFrom, so both follow the
// record's value count.
void DrawElevation(HDC dc, const Elevation& e) {
  shapepic_thick(dc);
  shapepic_rect(dc, e.left, e.top, e.right, e.bottom);
  if (shapepic_state().valueCount >= e.summedFrom) {
    // The band takes an eighth of the body's height, with integer division: for top 40 and bottom
    // 370 that is 330 / 8 = 41, so the line falls at y 329.
    const int base = e.bottom - (e.bottom - e.top) / 8;
    shapepic_line(dc, e.left, base, e.right, base);
  }
  shapepic_line(dc, e.stubLeft, e.top - kStubHeight, e.stubLeft, e.top);
  shapepic_line(dc, e.stubRight, e.top - kStubHeight, e.stubRight, e.top);
  shapepic_dim_sum(dc, e.dimX, e.top, e.dimX, e.bottom, e.heightIndex, e.bandIndex, e.summedFrom);
  // With right 350 and dimX 410 these run from 358 to 420.
  shapepic_line(dc, e.right + kExtensionGap, e.top, e.dimX + kExtensionBeyond, e.top);
  shapepic_line(dc, e.right + kExtensionGap, e.bottom, e.dimX + kExtensionBeyond, e.bottom);
}

// Horizontal dimension above the plan at y, extension lines from 10 above it
// down to extentY.
void WidthAbove(HDC dc, int x1, int x2, int y, int extentY, int valueIndex) {
  shapepic_dim(dc, x1, y, x2, y, valueIndex);
  // Both lines start 10 above the dimension and end at extentY, usually 8 short of the outline
  // they mark.
  shapepic_line(dc, x1, y - kExtensionBeyond, x1, extentY);
  shapepic_line(dc, x2, y - kExtensionBeyond, x2, extentY);
}

// Vertical dimension right of the plan at x, extension lines from fromX.
void DepthRight(HDC dc, int x, int y1, int y2, int fromX1, int fromX2, int valueIndex) {
  // Each extension line starts at its own x, because the top and bottom of a plan can end at
  // different points, as with the apex on the axis in code 122.
  shapepic_dim(dc, x, y1, x, y2, valueIndex);
  shapepic_line(dc, fromX1, y1, x + kExtensionBeyond, y1);
  shapepic_line(dc, fromX2, y2, x + kExtensionBeyond, y2);
}

// From the connection's centre line (640) to the plan's bottom edge (730),
// left of the picture at x -10.
void CentreToBottomLeft(HDC dc, int valueIndex) {
  shapepic_dim(dc, -10, 640, -10, 730, valueIndex);
  // The upper line reaches the axis, where the connection's centre lies; the lower one stops at
  // 62, 8 short of the plan's left edge.
  shapepic_line(dc, -20, 640, kAxis, 640);
  shapepic_line(dc, -20, 730, 62, 730);
}

// Round connection's width over the plan: value 1 from 140 to 280 at y 480.
void ConnectionAbove(HDC dc, int extentY) { WidthAbove(dc, 140, 280, 480, extentY, 1); }

// The rectangular connection of codes 125, 126 and 128 in a plan 600..bottom.
void RectangularConnection(HDC dc) {
  // 140 wide and 40 deep, centred on the axis and on y 640.
  shapepic_thick(dc);
  shapepic_rect(dc, 140, 620, 280, 660);
}

// The slanted side dimensions of the plans of codes 124 and 127.
void SideDimensions(HDC dc) {
  // Value 1 spans 597 to 677, the neck circle's 80 about its centre 637.
  shapepic_dim(dc, 20, 597, 20, 677, 1);
  shapepic_line(dc, 10, 597, kAxis, 597);
  shapepic_line(dc, 10, 677, kAxis, 677);
  shapepic_slantdim_mid(dc, 240, 480, 303, 543, 4);
  shapepic_slantdim_mid(dc, 290, 430, 431, 571, 3);
  // These three extension lines run at 45 degrees, square to the slanted sides they dimension.
  shapepic_line(dc, 295, 425, 216, 504);
  shapepic_line(dc, 308, 538, kAxis, 637);
  shapepic_line(dc, 436, 566, 357, 645);
}

void CentreMarks(HDC dc, int planY, int elevationY) {
  // The plan's centre and the midpoint of the stubs on the elevation's top edge.
  shapepic_centermark(dc, kAxis, planY);
  shapepic_centermark(dc, kAxis, elevationY);
}
}  // namespace

void shapepic_draw_120(HDC dc) {
  // Body 70..350 by 40..370, stubs at 140 and 280, band from 6 values, height value 2, band value
  // 5, dimension at x 410.
  DrawElevation(dc, {70, 350, 40, 370, 140, 280, 6, 2, 5, 410});
  shapepic_thick(dc);
  shapepic_rect(dc, 70, 550, 350, 730);
  // The connection, 140 across, lies between 140 and 280, where ConnectionAbove puts value 1.
  shapepic_circle(dc, kAxis, 640, 70);
  // The width's extension lines stop at 542, 8 above the plan's top edge at 550.
  WidthAbove(dc, 70, 350, 430, 542, 3);
  ConnectionAbove(dc, 640);
  DepthRight(dc, 410, 550, 730, 358, 358, 4);
  CentreMarks(dc, 640, 40);
}

void shapepic_draw_121(HDC dc) {
  DrawElevation(dc, {70, 350, 40, 370, 140, 280, 7, 2, 6, 410});
  shapepic_thick(dc);
  // A pentagon: square shoulders at y 650 rise to an apex on the axis at 510.
  shapepic_moveto(dc, 70, 650);
  shapepic_lineto(dc, kAxis, 510);
  shapepic_lineto(dc, 350, 650);
  shapepic_lineto(dc, 350, 730);
  shapepic_lineto(dc, 70, 730);
  shapepic_lineto(dc, 70, 650);
  shapepic_circle(dc, kAxis, 640, 70);
  WidthAbove(dc, 70, 350, 430, 642, 3);
  ConnectionAbove(dc, 640);
  DepthRight(dc, 410, 650, 730, 358, 358, 4);
  CentreToBottomLeft(dc, 5);
  CentreMarks(dc, 640, 40);
}

void shapepic_draw_122(HDC dc) {
  DrawElevation(dc, {70, 350, 40, 370, 140, 280, 7, 2, 6, 410});
  shapepic_thick(dc);
  // Straight sides from 640 down to 730; the arc of the 280 by 260 box centred on (210, 640)
  // closes the top and reaches 510.
  shapepic_line(dc, 70, 640, 70, 730);
  shapepic_lineto(dc, 350, 730);
  shapepic_lineto(dc, 350, 640);
  shapepic_arc(dc, 70, 510, 350, 770, 350, 640, 70, 640);
  shapepic_circle(dc, kAxis, 640, 70);
  WidthAbove(dc, 70, 350, 430, 632, 3);
  ConnectionAbove(dc, 640);
  // The upper extension line starts on the axis, where the arc's highest point lies.
  DepthRight(dc, 410, 510, 730, kAxis, 358, 4);
  CentreToBottomLeft(dc, 5);
  CentreMarks(dc, 640, 40);
}

void shapepic_draw_123(HDC dc) {
  // Here the band needs only 5 values; height is value 3, band value 4.
  DrawElevation(dc, {70, 350, 40, 370, 140, 280, 5, 3, 4, 410});
  shapepic_thick(dc);
  // An outer circle 280 across, as wide as the body, around the connection.
  shapepic_circle(dc, kAxis, 640, 140);
  shapepic_circle(dc, kAxis, 640, 70);
  WidthAbove(dc, 70, 350, 430, 640, 2);
  ConnectionAbove(dc, 640);
  CentreMarks(dc, 640, 40);
}

void shapepic_draw_124(HDC dc) {
  DrawElevation(dc, {69, 351, 40, 370, 170, 250, 7, 2, 6, 410});
  shapepic_thick(dc);
  // The two sides rise at 45 degrees, 141 across and 141 up, to the apex at (210, 510).
  shapepic_line(dc, 69, 651, kAxis, 510);
  shapepic_lineto(dc, 351, 651);
  shapepic_circle(dc, kAxis, 637, 40);
  shapepic_thick(dc);
  // The arc's box is centred on the apex with radius 200, and both side ends lie about 199 from
  // it, so the plan reads as a sector.
  shapepic_arc(dc, 10, 310, 410, 710, 69, 651, 351, 651);
  SideDimensions(dc);
  CentreMarks(dc, 637, 40);
}

void shapepic_draw_125(HDC dc) {
  DrawElevation(dc, {70, 350, 40, 370, 140, 280, 8, 3, 7, 410});
  shapepic_thick(dc);
  // A rectangle 70..350 from 600, with quarter arcs of radius 60 rounding both lower corners down
  // to the bottom edge at 700.
  shapepic_line(dc, 70, 640, 70, 600);
  shapepic_lineto(dc, 350, 600);
  shapepic_lineto(dc, 350, 640);
  shapepic_arc(dc, 70, 580, 190, 700, 70, 640, 130, 700);
  shapepic_arc(dc, 230, 580, 350, 700, 290, 700, 350, 640);
  shapepic_line(dc, 130, 700, 290, 700);
  RectangularConnection(dc);
  WidthAbove(dc, 140, 280, 530, 612, 1);
  WidthAbove(dc, 70, 350, 470, 592, 4);
  DepthRight(dc, 370, 620, 660, 288, 288, 2);
  DepthRight(dc, 430, 600, 700, 358, 298, 5);
  shapepic_line(dc, 10, 600, 62, 600);
  shapepic_line(dc, 10, 620, 132, 620);
  // Value 6 is the 20 from the plan's top edge to the connection's top edge.
  shapepic_offsetdim(dc, 20, 600, 620, 30, 6, 30, 670, TA_LEFT | TA_BOTTOM);
  CentreMarks(dc, 640, 40);
}

void shapepic_draw_126(HDC dc) {
  shapepic_thick(dc);
  // This code draws its own elevation: a neck 140 wide over a body 70..350 from 190 to 430.
  shapepic_rect(dc, 140, 10, 280, 190);
  shapepic_rect(dc, 70, 190, 350, 430);
  // The band line and shapepic_dim_sum both use the threshold of 11 values.
  if (shapepic_state().valueCount >= 11) shapepic_line(dc, 70, 400, 350, 400);
  shapepic_circle(dc, kAxis, 70, 40);
  shapepic_dim_sum(dc, 430, 190, 430, 430, 4, 10, 11);
  shapepic_line(dc, 358, 190, 440, 190);
  shapepic_line(dc, 358, 430, 440, 430);
  // Value 3 spans 30 to 110, the neck circle's 80 about y 70.
  shapepic_dim(dc, 430, 30, 430, 110, 3);
  shapepic_line(dc, kAxis, 30, 440, 30);
  shapepic_line(dc, kAxis, 110, 440, 110);
  shapepic_thick(dc);
  shapepic_rect(dc, 70, 600, 350, 680);
  RectangularConnection(dc);
  // Two short marks between the plan's top at 600 and the connection at 620.
  shapepic_line(dc, 170, 610, 170, 620);
  shapepic_line(dc, 250, 610, 250, 620);
  WidthAbove(dc, 140, 280, 530, 602, 1);
  WidthAbove(dc, 70, 350, 470, 592, 5);
  DepthRight(dc, 370, 620, 660, 288, 288, 2);
  DepthRight(dc, 430, 600, 680, 358, 358, 6);
  shapepic_line(dc, 10, 600, 62, 600);
  shapepic_line(dc, 10, 620, 132, 620);
  shapepic_offsetdim(dc, 20, 600, 620, 60, 7, 30, 595, TA_LEFT | TA_BOTTOM);
  CentreMarks(dc, 640, 70);
}

void shapepic_draw_127(HDC dc) {
  DrawElevation(dc, {69, 351, 40, 370, 170, 250, 6, 2, 5, 410});
  shapepic_thick(dc);
  // The sector of code 124 with its tips cut: 45-degree sides down to (139, 721) and (281, 721),
  // joined by an arc of radius 110 about (210, 637).
  shapepic_moveto(dc, 139, 721);
  shapepic_lineto(dc, 69, 651);
  shapepic_lineto(dc, kAxis, 510);
  shapepic_lineto(dc, 351, 651);
  shapepic_lineto(dc, 281, 721);
  shapepic_arc(dc, 100, 527, 320, 747, 139, 721, 281, 721);
  shapepic_circle(dc, kAxis, 637, 40);
  SideDimensions(dc);
  CentreMarks(dc, 637, 40);
}

void shapepic_draw_128(HDC dc) {
  // This body runs from 110 to 380 with its dimension at 390; the band needs 10 values, with
  // height value 3 and band value 9.
  DrawElevation(dc, {70, 350, 110, 380, 140, 280, 10, 3, 9, 390});
  shapepic_thick(dc);
  shapepic_rect(dc, 70, 600, 350, 680);
  RectangularConnection(dc);
  WidthAbove(dc, 140, 280, 530, 612, 1);
  WidthAbove(dc, 70, 350, 470, 592, 4);
  DepthRight(dc, 370, 620, 660, 288, 288, 2);
  DepthRight(dc, 430, 600, 680, 358, 358, 5);
  shapepic_line(dc, 10, 600, 62, 600);
  shapepic_line(dc, 10, 620, 132, 620);
  shapepic_offsetdim(dc, 20, 600, 620, 60, 6, 40, 595, TA_LEFT | TA_BOTTOM);
  CentreMarks(dc, 640, 110);
}

void shapepic_draw_129(HDC dc) {
  // A separate band rectangle 40 deep is added below the body, not a line inside it.
  const bool band = shapepic_state().valueCount >= 7;
  shapepic_thick(dc);
  shapepic_rect(dc, 70, 40, 350, 370);
  if (band) shapepic_rect(dc, 70, 370, 350, 410);
  shapepic_line(dc, 160, 20, 160, 40);
  shapepic_line(dc, 260, 20, 260, 40);
  const int bottom = band ? 410 : 370;
  shapepic_dim_sum(dc, 410, 40, 410, bottom, 2, 6, 7);
  shapepic_line(dc, 358, 40, 420, 40);
  shapepic_line(dc, 358, bottom, 420, bottom);
  shapepic_thick(dc);
  // Sides at 45 degrees from the apex, with corners rounded down to the bottom edge at 685.
  shapepic_line(dc, 70, 650, kAxis, 510);
  shapepic_lineto(dc, 350, 650);
  shapepic_line(dc, 90, 685, 330, 685);
  shapepic_arc(dc, 290, 615, 350, 690, 330, 690, 350, 650);
  shapepic_arc(dc, 70, 615, 130, 690, 70, 650, 90, 690);
  shapepic_circle(dc, kAxis, 610, 50);
  shapepic_centermark(dc, kAxis, 610);
  // Value 4 runs from the apex at 510 to the bottom at 685; value 1 is the circle's 100 about 610.
  shapepic_dim(dc, -90, 510, -90, 685, 4);
  shapepic_line(dc, -100, 510, 202, 510);
  shapepic_line(dc, -100, 685, 82, 685);
  shapepic_dim(dc, 10, 560, 10, 660, 1);
  shapepic_line(dc, 0, 560, kAxis, 560);
  shapepic_line(dc, 0, 660, kAxis, 660);
  shapepic_slantdim(dc, 230, 490, 250, 510, 5, 260, 500, TA_LEFT | TA_TOP);
  shapepic_line(dc, 235, 485, 218, 502);
  shapepic_line(dc, 255, 505, 238, 522);
  shapepic_slantdim_mid(dc, 270, 450, 410, 590, 3);
  shapepic_line(dc, 275, 445, 218, 502);
  shapepic_line(dc, 415, 585, 358, 642);
}
