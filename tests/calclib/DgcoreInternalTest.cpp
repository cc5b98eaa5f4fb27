// The diagrams' axis system, built into this program: layout against
// hand-worked values, conversions, ticks and grid lines of both axis kinds,
// and clipping (recorded in metafiles).
#include <gtest/gtest.h>

#include <math.h>

#include <algorithm>
#include <vector>

#include "MetafileRecord.h"
#include "dgcore.h"

using calclibtest::DrawingRecord;
using calclibtest::MetafileRecorder;

namespace {

struct CoreHolder {
  explicit CoreHolder(dgcore* c) : core(c) {}
  ~CoreHolder() { dgcore_free(core); }
  dgcore* core;
};

dgcore* LogLog(float xmin, float xmax, float ymin, float ymax, short chars = 4) {
  return dgcore_create(1, 1, xmin, ymin, xmax, ymax, 0, 0, chars, 0, chars, 0, "qv [l/s]", "dpt [Pa]", "Title");
}

// Vertical lines from the plot's top to its bottom, left to right, without
// the frame's own edges.
std::vector<int> VerticalGrid(const DrawingRecord& record, const dgcore* core) {
  std::vector<int> xs;
  for (const auto& l : record.lines)
    if (l.x1 == l.x2 && std::min(l.y1, l.y2) == core->plottop && std::max(l.y1, l.y2) == core->plotbottom &&
        !((l.x1 == core->plotleft && l.y1 == core->plotbottom) || (l.x1 == core->plotright && l.y1 == core->plottop)))
      xs.push_back(l.x1);
  return xs;
}

std::vector<int> HorizontalGrid(const DrawingRecord& record, const dgcore* core) {
  std::vector<int> ys;
  for (const auto& l : record.lines)
    if (l.y1 == l.y2 && l.x1 == core->plotleft && l.x2 == core->plotright && l.y1 != core->plottop)
      ys.push_back(l.y1);
  return ys;
}

// Tick labels: the texts of one direction without the axis labels and title.
std::vector<std::string> Texts(const DrawingRecord& record, const dgcore* core, int escapement) {
  std::vector<std::string> out;
  for (const auto& t : record.texts)
    if (t.escapement == escapement && t.text != core->title && t.text != core->xlabel && t.text != core->ylabel)
      out.push_back(t.text);
  return out;
}

TEST(Dgcore, LayoutOfHandWorkedRectangles) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  dgcore* c = h.core;
  dgcore_layout(c, 0, 0, 999, 499);  // 1000 x 500
  EXPECT_EQ(c->titleh, 31);
  EXPECT_EQ(c->labelh, 25);
  EXPECT_EQ(c->tickh, 20);
  EXPECT_EQ(c->linewidth, 1);
  EXPECT_EQ(c->xband, 54);  // 4 + 10 * 5
  EXPECT_EQ(c->yband, 54);
  EXPECT_EQ(c->titlegap, 5);
  EXPECT_EQ(c->hgap, 5);
  EXPECT_EQ(c->vgap, 2);
  EXPECT_EQ(c->plotleft, 12 * 3 + 54);
  EXPECT_EQ(c->plottop, 77);  // 31 * 5 / 2
  EXPECT_EQ(c->plotright, 999 - 10 * 4);
  EXPECT_EQ(c->plotbottom, 499 - 12 * 3 - 54);
  dgcore_layout(c, 0, 0, 2999, 499);
  EXPECT_EQ(c->linewidth, 3);
}

TEST(Dgcore, DefaultLayoutAndPixelsOfGivenPoints) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  dgcore* c = h.core;
  // 10001 x 10001: title 625, labels 500, ticks 400, bands 4 + 200 * 5.
  EXPECT_EQ(c->linewidth, 10);
  EXPECT_EQ(c->plotleft, 1754);
  EXPECT_EQ(c->plottop, 1562);
  EXPECT_EQ(c->plotright, 9200);
  EXPECT_EQ(c->plotbottom, 8246);
  EXPECT_NEAR(c->xscale, 3723.0f, 0.01f);  // (9200 - 1754) / 2 decades
  EXPECT_NEAR(c->yscale, 3342.0f, 0.01f);
  struct Case {
    float v;
    int x, y;
  };
  const Case cases[] = {
      {10, 1754, 8246 - 3342},
      {100, 1754 + 3723, 1562},
      {1000, 9200, 8246 - 3 * 3342},  // beyond the y range: above the plot
      {31.622776f, 1754 + 1861, 8246 - 5013},  // 10^1.5: half a decade on either axis
  };
  for (const Case& k : cases) {
    // Within the one unit that a logarithm's last bit may move a cut.
    EXPECT_NEAR(dgcore_xpix(c, k.v), k.x, 1) << k.v;
    EXPECT_NEAR(dgcore_ypix(c, k.v), k.y, 1) << k.v;
  }
  int l, t, r, b;
  dgcore_get_plotrect(c, &l, &t, &r, &b);
  EXPECT_EQ(l, 1754);
  EXPECT_EQ(b, 8246);
}

TEST(Dgcore, LinearPixels) {
  CoreHolder h(dgcore_create(0, 0, 0, 0, 1000, 400, 200, 100, 4, 0, 3, 0, "x", "y", "t"));
  dgcore* c = h.core;
  dgcore_layout(c, 0, 0, 1099, 599);  // 1100 x 600: tick 24, label 30, title 37
  // yband 3 + 12 * 4 = 51, xband 4 + 12 * 5 = 64
  EXPECT_EQ(c->plotleft, 15 * 3 + 51);
  EXPECT_EQ(c->plotright, 1099 - 12 * 4);
  EXPECT_EQ(c->plottop, 92);
  EXPECT_EQ(c->plotbottom, 599 - 45 - 64);
  EXPECT_EQ(dgcore_xpix(c, 0), 96);
  EXPECT_EQ(dgcore_xpix(c, 500), 96 + (1051 - 96) / 2);  // 573.5 cut to 573
  EXPECT_EQ(dgcore_ypix(c, 200), 490 - 199);                // 398 per 400 Pa
}

TEST(Dgcore, SmallRectangleKeepsTheLayout) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  dgcore* c = h.core;
  dgcore_layout(c, 0, 0, 999, 499);
  dgcore before = *c;
  dgcore_layout(c, 0, 0, 999, 48);  // 49 units high
  EXPECT_EQ(c->plotbottom, before.plotbottom);
  EXPECT_EQ(c->titleh, before.titleh);
  dgcore_layout(c, 0, 0, 48, 499);
  EXPECT_EQ(c->plotright, before.plotright);
}

TEST(Dgcore, Decade) {
  // 1.01 x reaches the next power at 990.1.
  const float cases[][2] = {{0.5f, 0.1f}, {1, 1}, {0.995f, 1}, {5e8f, 1e7f}, {23, 10}, {999, 1000}, {989, 100}};
  for (const auto& k : cases) EXPECT_FLOAT_EQ(dgcore_decade(k[0]), k[1]) << k[0];
}

TEST(Dgcore, TextsLongerThanTheirFieldsStayEmpty) {
  CoreHolder h(dgcore_create(1, 1, 1, 1, 10, 10, 0, 0, 3, 0, 3, 0, "12345678901234567890", "1234567890123456789",
                             "t"));
  EXPECT_STREQ(h.core->xlabel, "");
  EXPECT_STREQ(h.core->ylabel, "1234567890123456789");
  EXPECT_EQ(h.core->xlabelw[0], 0);
}

TEST(Dgcore, LogarithmicTicksOverTwoDecades) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  dgcore* c = h.core;
  MetafileRecorder recorder;
  dgcore_draw_frame(c, recorder.dc(), 1, 1);
  DrawingRecord record = recorder.Finish();

  std::vector<int> expected;
  for (float v : {15.f, 20.f, 30.f, 40.f, 50.f, 60.f, 70.f, 80.f, 90.f, 100.f, 100.f, 150.f, 200.f, 300.f, 400.f,
                  500.f, 600.f, 700.f, 800.f, 900.f})
    expected.push_back(dgcore_xpix(c, v));
  EXPECT_EQ(VerticalGrid(record, c), expected);
  std::vector<std::string> labels = {"10", "20", "30", "50", "100", "100", "200", "300", "500", "1000"};
  EXPECT_EQ(Texts(record, h.core, 900), labels);
  // The label 100 sits where the grid line is, less a third of the tick height.
  for (const auto& t : record.texts)
    if (t.text == "100" && t.escapement == 900) {
      EXPECT_NEAR(t.x, 5477 - 400 / 3, 1);
      EXPECT_EQ(t.align, static_cast<UINT>(TA_RIGHT));
    }
}

TEST(Dgcore, LogarithmicAxisStartingInsideADecade) {
  CoreHolder h(LogLog(23, 90, 1, 100));
  MetafileRecorder recorder;
  dgcore_draw_frame(h.core, recorder.dc(), 1, 1);
  DrawingRecord record = recorder.Finish();
  std::vector<std::string> labels = {"30", "50"};
  EXPECT_EQ(Texts(record, h.core, 900), labels);  // nothing for 20, no 1.5 line
  std::vector<int> expected;
  for (float v : {30.f, 40.f, 50.f, 60.f, 70.f, 80.f}) expected.push_back(dgcore_xpix(h.core, v));
  EXPECT_EQ(VerticalGrid(record, h.core), expected);
}

TEST(Dgcore, LogarithmicYTicks) {
  CoreHolder h(LogLog(10, 1000, 5, 200));
  MetafileRecorder recorder;
  dgcore_draw_frame(h.core, recorder.dc(), 1, 1);
  DrawingRecord record = recorder.Finish();
  std::vector<std::string> labels = {"5", "10", "10", "20", "30", "50", "100", "100", "200"};
  EXPECT_EQ(Texts(record, h.core, 0), labels);
  std::vector<int> expected;
  for (float v : {6.f, 7.f, 8.f, 9.f, 10.f, 10.f, 15.f, 20.f, 30.f, 40.f, 50.f, 60.f, 70.f, 80.f, 90.f, 100.f, 100.f,
                  150.f})
    expected.push_back(dgcore_ypix(h.core, v));
  EXPECT_EQ(HorizontalGrid(record, h.core), expected);
}

TEST(Dgcore, LinearTicks) {
  CoreHolder h(dgcore_create(0, 0, 0, 0, 1000, 400, 200, 100, 4, 0, 3, 0, "x", "y", "t"));
  MetafileRecorder recorder;
  dgcore_draw_frame(h.core, recorder.dc(), 1, 1);
  DrawingRecord record = recorder.Finish();
  std::vector<std::string> x = {"0", "200", "400", "600", "800", "1000"};
  EXPECT_EQ(Texts(record, h.core, 900), x);
  std::vector<int> grid;
  for (float v : {200.f, 400.f, 600.f, 800.f}) grid.push_back(dgcore_xpix(h.core, v));
  EXPECT_EQ(VerticalGrid(record, h.core), grid);  // none at 0 and 1000 on the frame
  std::vector<std::string> y = {"0", "100", "200", "300", "400"};
  EXPECT_EQ(Texts(record, h.core, 0), y);
}

TEST(Dgcore, TickLabelsOnlyWhenAsked) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  MetafileRecorder recorder;
  dgcore_draw_frame(h.core, recorder.dc(), 0, 0);
  DrawingRecord record = recorder.Finish();
  EXPECT_TRUE(Texts(record, h.core, 900).empty());
  EXPECT_TRUE(Texts(record, h.core, 0).empty());
  EXPECT_EQ(record.count("Title"), 1);
  EXPECT_EQ(VerticalGrid(record, h.core).size(), 20u);
}

TEST(Dgcore, WideTexts) {
  CoreHolder h(dgcore_createw(1, 1, 10, 1, 1000, 100, 0, 0, 4, 0, 4, 0, L"qv [l/s]", L"dpt [Pa]", L"Title"));
  EXPECT_STREQ(h.core->title, "");
  MetafileRecorder recorder;
  dgcore_draw_frame(h.core, recorder.dc(), 0, 0);
  DrawingRecord record = recorder.Finish();
  EXPECT_EQ(record.count("Title"), 1);
  EXPECT_EQ(record.count("qv [l/s]"), 1);
  EXPECT_EQ(record.count("dpt [Pa]"), 1);
}

DrawingRecord Clip(const dgcore* core, float x1, float y1, float x2, float y2) {
  MetafileRecorder recorder;
  dgcore_clipline(core, recorder.dc(), x1, y1, x2, y2);
  return recorder.Finish();
}

TEST(Dgcore, ClippedSegments) {
  CoreHolder h(LogLog(10, 1000, 1, 100));
  const dgcore* c = h.core;
  EXPECT_TRUE(Clip(c, 2000, 10, 3000, 20).lines.empty());  // right of the plot
  EXPECT_TRUE(Clip(c, 20, 200, 30, 300).lines.empty());    // above it

  DrawingRecord vertical = Clip(c, 50, 0.1f, 50, 1000);
  ASSERT_EQ(vertical.lines.size(), 1u);
  EXPECT_EQ(vertical.lines[0].y1, c->plotbottom);
  EXPECT_EQ(vertical.lines[0].y2, c->plottop);

  // Swapped ends: drawn from the left point; inside, unchanged.
  DrawingRecord inside = Clip(c, 100, 10, 20, 2);
  ASSERT_EQ(inside.lines.size(), 1u);
  EXPECT_EQ(inside.lines[0].x1, dgcore_xpix(c, 20));
  EXPECT_EQ(inside.lines[0].y2, dgcore_ypix(c, 10));

  // The diagonal from corner to corner beyond both ends: cut at the corners.
  DrawingRecord diagonal = Clip(c, 1, 0.1f, 10000, 1000);
  ASSERT_EQ(diagonal.lines.size(), 1u);
  EXPECT_NEAR(diagonal.lines[0].x1, c->plotleft, 2);
  EXPECT_NEAR(diagonal.lines[0].y1, c->plotbottom, 2);
  EXPECT_NEAR(diagonal.lines[0].x2, c->plotright, 2);
  EXPECT_NEAR(diagonal.lines[0].y2, c->plottop, 2);
}

TEST(Dgcore, SteepSegmentLeavingByDecadesStaysOnThePlot) {
  // p = c q^2 from 10 to 10^9 l/s: the far end lies beyond any 16-bit
  // position (y about -45000); the clipped line must still end on the plot's
  // top edge, on the line through the two points.
  CoreHolder h(LogLog(10, 1000, 1, 100));
  const dgcore* c = h.core;
  DrawingRecord record = Clip(c, 10, 1, 1e9f, 1e16f);
  ASSERT_EQ(record.lines.size(), 1u);
  const auto& l = record.lines[0];
  EXPECT_EQ(l.x1, c->plotleft);
  EXPECT_EQ(l.y1, c->plotbottom);
  EXPECT_EQ(l.y2, c->plottop);
  EXPECT_NEAR(l.x2, dgcore_xpix(c, 100), 2);  // 100 l/s reaches 100 Pa
  for (int x : {l.x1, l.x2}) {
    EXPECT_GE(x, c->plotleft);
    EXPECT_LE(x, c->plotright);
  }
}

}  // namespace
