// Shape picture primitives and layout: mapping picture units to logical
// units, arrowheads, dimension lines and texts, centre marks, the title and
// the dispatch, recorded into metafiles.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "ShapeRecorder.h"
#include "shape_primitives.h"
#include "shape_state.h"
#include "zvdshapepic.h"

using calclibtest::Drawing;
using calclibtest::RecordDrawing;

namespace {
// Exercises the shape-picture layer through the single state returned by shapepic_state().
// SetValues fills the value list and count that the drawing calls read, and the fixture wraps each
// test in init and tool creation before it and tool destruction and release after it.
// RecordDrawing captures the calls made on a device context into a Drawing, and the tests then
// search its polylines, segments, ellipses and texts. zvdshapepic_resize changes the scales and
// band height, and mapping, tools and marks follow them, so a resize must come before the
// recording it is meant to affect.
void SetValues(std::initializer_list<short> values) {
  zvdshapepic_state& s = shapepic_state();
  // Clearing the whole array first keeps values from an earlier test out of the slots past the new
  // count.
  memset(s.values, 0, sizeof s.values);
  short i = 0;
  for (short v : values) s.values[i++] = v;
  s.valueCount = i;
}

class ShapePrimitives : public testing::Test {
 protected:
  void SetUp() override {
    // The picture is initialised before the tools are created, because pens and fonts are sized
    // from the current rectangle; TearDown undoes the two steps in reverse order.
    zvdshapepic_init(GetModuleHandleA(nullptr), 0, nullptr, 0);
    zvdshapepic_create_drawing_tools();
  }
  void TearDown() override {
    zvdshapepic_destroy_drawing_tools();
    zvdshapepic_release();
  }
};
}  // namespace

TEST_F(ShapePrimitives, LayoutOfTheRectangle) {
  const zvdshapepic_state& s = shapepic_state();
  // With the default band of 40, shapepic_y(7) gives 7 + 40 = 47 while shapepic_x(7) stays 7, so
  // only y is shifted by the band.
  EXPECT_EQ(s.bandBottom, 40);  // the default layout
  EXPECT_EQ(shapepic_x(7), 7);
  EXPECT_EQ(shapepic_y(7), 47);
  // The bands 42 and 84 for heights 840 and 1680 are a twentieth of the height, and widths 500 and
  // 1000 give x scales 1.0 and 2.0.
  zvdshapepic_resize(0, 0, 500, 840);
  EXPECT_EQ(s.bandBottom, 42);
  EXPECT_DOUBLE_EQ(s.xScale, 1.0);
  EXPECT_DOUBLE_EQ(s.yScale, 1.0);
  // The arguments here are left 10 and right 160, so the width is 150 and 150 / 500 = 0.3. x(7) is
  // then 10 + floor(7·0.3 + 0.1) = 10 + 2 = 12, the left edge plus the rounded scaled value.
  zvdshapepic_resize(10, 0, 160, 840);  // x scale 0.3
  EXPECT_EQ(shapepic_x(7), 12);         // floor(2.1 + 0.1)
  zvdshapepic_resize(0, 0, 1000, 1680);
  EXPECT_EQ(s.bandBottom, 84);
  EXPECT_DOUBLE_EQ(s.xScale, 2.0);
}

TEST_F(ShapePrimitives, ToolsFollowTheRectangle) {
  zvdshapepic_destroy_drawing_tools();
  zvdshapepic_create_drawing_tools();
  LOGPEN pen;
  // The tools are rebuilt for the default layout and read back with GetObjectA: a pen 3 wide, a
  // 30-unit text font and a 40-unit title font of weight 700 (bold).
  ASSERT_TRUE(GetObjectA(shapepic_state().thickPen, sizeof pen, &pen));
  EXPECT_EQ(pen.lopnWidth.x, 3);
  LOGFONTA font;
  ASSERT_TRUE(GetObjectA(shapepic_state().textFont, sizeof font, &font));
  EXPECT_EQ(-font.lfHeight, 30);
  ASSERT_TRUE(GetObjectA(shapepic_state().titleFont, sizeof font, &font));
  EXPECT_EQ(-font.lfHeight, 40);
  EXPECT_EQ(font.lfWeight, 700);
  zvdshapepic_destroy_drawing_tools();
  // Destroying the tools sets their handles back to null.
  EXPECT_EQ(shapepic_state().thickPen, nullptr);
  EXPECT_EQ(shapepic_state().titleFont, nullptr);
}

TEST_F(ShapePrimitives, ValueTexts) {
  char text[32];
  SetValues({120, 1, 2});
  // The index counts from the code in slot 0. With three values, index 3 is past the count and
  // gives "##". Once a fourth value is set the same index gives "-25", and index 30 gives "##"
  // again.
  shapepic_valuetext(text, 3);
  EXPECT_STREQ(text, "##");
  SetValues({120, 1, 2, -25});
  shapepic_valuetext(text, 3);
  EXPECT_STREQ(text, "-25");
  shapepic_valuetext(text, 30);
  EXPECT_STREQ(text, "##");
}

TEST_F(ShapePrimitives, ArrowheadsByClockDirection) {
  Drawing d = RecordDrawing([](HDC dc) {
    // Each arrowhead is a three-point polyline whose middle point is the tip at (100, 100), with
    // its two arms 12 units back along the axis and 6 units to either side.
    for (int direction : {3, 6, 9, 12, 1}) shapepic_arrow(dc, 100, 100, direction);
  });
  ASSERT_EQ(d.polylines.size(), 4u);  // direction 1 draws nothing
  EXPECT_TRUE(d.HasPolyline({{88, 106}, {100, 100}, {88, 94}}));
  EXPECT_TRUE(d.HasPolyline({{94, 88}, {100, 100}, {106, 88}}));
  EXPECT_TRUE(d.HasPolyline({{112, 106}, {100, 100}, {112, 94}}));
  EXPECT_TRUE(d.HasPolyline({{94, 112}, {100, 100}, {106, 112}}));
}

TEST_F(ShapePrimitives, DimensionLines) {
  // Slot 1 holds 370, which the first dimension prints. The third dimension asks for slot 2, which
  // is past the count of two.
  SetValues({101, 370});
  Drawing d = RecordDrawing([](HDC dc) {
    shapepic_dim(dc, 100, 50, 100, 50, 1);  // no length: vertical
    shapepic_dimnum(dc, 0, 0, 30, 20, 42);  // wider than high: horizontal
    shapepic_dim(dc, 0, 0, 20, 30, 2);      // higher than wide: vertical, "##"
  });
  ASSERT_EQ(d.texts.size(), 3u);
  EXPECT_EQ(d.texts[0].text, "370");
  // Vertical dimension text sits 5 right of the line at 18 above its middle: (100 + 5, 50 + 18)
  // here, and (0 + 5, 15 + 18) = (5, 33) for the third text.
  EXPECT_EQ(d.texts[0].at.x, 105);
  EXPECT_EQ(d.texts[0].at.y, 68);
  EXPECT_EQ(d.texts[0].align, static_cast<UINT>(TA_LEFT | TA_BOTTOM));
  EXPECT_TRUE(d.HasPolyline({{94, 62}, {100, 50}, {106, 62}}));  // up at the first end
  EXPECT_TRUE(d.HasPolyline({{94, 38}, {100, 50}, {106, 38}}));  // down at the second
  EXPECT_EQ(d.texts[1].text, "42");
  // Horizontal dimension text is centred at the middle x, (0 + 30) / 2 = 15, and stands on the
  // line's first y.
  EXPECT_EQ(d.texts[1].at.x, 15);
  EXPECT_EQ(d.texts[1].at.y, 0);
  EXPECT_EQ(d.texts[1].align, static_cast<UINT>(TA_CENTER | TA_BOTTOM));
  EXPECT_TRUE(d.HasPolyline({{12, 6}, {0, 0}, {12, -6}}));     // left at the first end
  EXPECT_TRUE(d.HasPolyline({{18, 26}, {30, 20}, {18, 14}}));  // right at the second
  EXPECT_EQ(d.texts[2].text, "##");
  EXPECT_EQ(d.texts[2].at.x, 5);
  EXPECT_EQ(d.texts[2].at.y, 33);
  // Dimension lines use a pen 1 wide, not the thick pen of width 3.
  for (const auto& s : d.segments) EXPECT_EQ(s.pen.width, 1);
}

TEST_F(ShapePrimitives, CentreMarkGrowsWithTheRectangle) {
  Drawing d = RecordDrawing([](HDC dc) { shapepic_centermark(dc, 100, 100); });
  // At scale 1 the mark is a circle of radius 10 with a cross whose arms reach 6 units from the
  // centre on each axis.
  EXPECT_NE(d.FindCircle(100, 100, 10), nullptr);
  EXPECT_TRUE(d.HasSegment(94, 94, 106, 106));
  EXPECT_TRUE(d.HasSegment(94, 106, 106, 94));
  zvdshapepic_resize(0, 0, 1000, 1680);
  Drawing big = RecordDrawing([](HDC dc) { shapepic_centermark(dc, 100, 100); }, 84);
  // A radius of 20 picture units, mapped with the x scale 2.0 to 40.
  EXPECT_NE(big.FindCircle(200, 200, 40), nullptr);
}

TEST_F(ShapePrimitives, TitleAloneForCodesWithoutADrawing) {
  zvdshapepic_set_title("TITLE");
  // The code list is the input as it stands. Each code, given three values, must yield only the
  // title text, with no segment or ellipse.
  for (short code : {0, 100, 108, 134, 139, 142, 149, 152, 159, 161, 162, 166, 169, 171, 179, 184, 190, 193}) {
    SetValues({code, 300, 200, 100});
    Drawing d = RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); });
    EXPECT_EQ(d.texts.size(), 1u) << code;
    EXPECT_TRUE(d.segments.empty()) << code;
    EXPECT_TRUE(d.ellipses.empty()) << code;
  }
}

TEST_F(ShapePrimitives, TitleCentredInTheBand) {
  // shownTitle is written directly, so zvdshapepic_set_title is not needed for this test.
  strcpy(shapepic_state().shownTitle, "HMW-2000");
  Drawing d = RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); });
  ASSERT_EQ(d.texts.size(), 1u);
  EXPECT_EQ(d.texts[0].text, "HMW-2000");
  EXPECT_EQ(d.texts[0].at.x, 250);
  EXPECT_EQ(d.texts[0].at.y, 2 - 40);  // top + band/20 = 2, in logical units
  EXPECT_EQ(d.texts[0].align, static_cast<UINT>(TA_CENTER | TA_TOP));
}

TEST_F(ShapePrimitives, DispatchByValueCountAndForm) {
  // 107: short forms by value 1 up to 6 values, the full drawing from 7.
  SetValues({107, 4, 1, 2, 3, 4});
  // Six entries (code plus five values) still give a short form with no segments, while seven give
  // the full drawing.
  EXPECT_TRUE(RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); }).segments.empty());
  SetValues({107, 4, 1, 2, 3, 4, 5});
  EXPECT_FALSE(RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); }).segments.empty());
  // 160: the first form below 5 values whatever value 4 holds.
  SetValues({160, 600, 250, 250, 3});
  // The fifth value stays in the array but the count is cut to 4, so the choice of form can only
  // come from the count.
  shapepic_state().valueCount = 4;
  Drawing first = RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); });
  EXPECT_TRUE(first.HasSegment(100, 170, 80, 170));  // left-end stubs
  SetValues({160, 600, 250, 250, 3});
  // The same five entries with their full count pick the third form, which has no left-end stubs.
  Drawing third = RecordDrawing([](HDC dc) { zvdshapepic_draw(dc); });
  EXPECT_TRUE(third.HasSegment(235, 160, 235, 140));  // stubs on top at x 265
  EXPECT_FALSE(third.HasSegment(100, 170, 80, 170));
}
