// The flow/pressure diagram, built into this program so that its state and
// its helpers can be looked at: loading and layout against hand-worked
// values, the operating point, an isoline at a level worked out from the
// sound rows, the static pressure, the caller's labels, and the settings.
#include <gtest/gtest.h>

#include <math.h>
#include <stdint.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

#include "Fixtures.h"
#include "MetafileRecord.h"
#include "zvca_basic.h"
#include "zvca_sound.h"
#include "zvdcore.h"
#include "zvdg.h"
#include "zvdg_state.h"

using calclibtest::DrawingRecord;
using calclibtest::FixtureDatabase;
using calclibtest::MetafileRecorder;
using calclibtest::Record;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGray = RGB(128, 128, 128);

TEST(ZvdgHelpers, LabelWidth) {
  struct Case {
    float v;
    short chars, decimals;
  };
  const Case cases[] = {{10, 4, 0}, {0.5f, 4, 1}, {0.05f, 5, 2}, {150, 5, 0}, {0, 11, 8}, {1, 3, 0}};
  for (const Case& c : cases) {
    short chars = -1, decimals = -1;
    zvdg_label_width(c.v, &chars, &decimals);
    EXPECT_EQ(chars, c.chars) << c.v;
    EXPECT_EQ(decimals, c.decimals) << c.v;
  }
}

TEST(ZvdgHelpers, NiceStep) {
  struct Case {
    float low, high, step;
  };
  // Each step is the single-precision value just below the whole number.
  const Case cases[] = {{0, 1000, 200}, {0, 300, 50}, {0, 100, 20}, {0, 1500, 200}, {0, 0.4f, 0.05f}};
  for (const Case& c : cases) {
    float step = 0;
    EXPECT_EQ(zvdg_nice_step(c.low, c.high, &step), 0) << c.high;
    EXPECT_NEAR(step, c.step, c.step * 1e-5f) << c.high;
  }
  float step = 0;
  EXPECT_EQ(zvdg_nice_step(10, 10, &step), -1);
  EXPECT_EQ(step, 5.0f);
}

// The solver walks a group's rows in their order: it stops before the first
// row (after the group's first) whose level reaches the target and
// interpolates between that row and the one before it, also where the levels
// do not rise. Every band of a row is at one level, so the A-weighted level
// between two rows is linear in log x and each expected x is worked out by
// hand: x = xa * (xb / xa) ^ ((L - La) / (Lb - La)).
TEST(ZvdgSolveLevel, WalksTheGroupByPosition) {
  float zero[8] = {};
  const float offset = zvca_LpA(zero);  // A-weighted level of bands all at 0 dB
  struct Row {
    short group;
    float x, level;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    float level;
    short group;
    double x;  // 0: no solution
  };
  const Case cases[] = {
      {"a falling level inside the rows", {{0, 10, 30}, {0, 20, 28}, {0, 40, 40}}, 35, 0, 20 * pow(2.0, 7.0 / 12)},
      {"a high first row", {{0, 10, 40}, {0, 20, 30}, {0, 40, 45}}, 35, 0, 20 * pow(2.0, 5.0 / 15)},
      {"rising rows", {{0, 10, 20}, {0, 20, 25}, {0, 40, 30}, {0, 80, 40}}, 35, 0, 40 * pow(2.0, 0.5)},
      {"above every row", {{0, 100, 30}, {0, 200, 40}}, 45, 0, 100 * pow(2.0, 1.5)},
      {"below every row", {{0, 100, 30}, {0, 200, 40}}, 25, 0, 100 * pow(2.0, -0.5)},
      {"the second group", {{0, 10, 50}, {0, 20, 60}, {1, 10, 30}, {1, 20, 28}, {1, 40, 40}}, 35, 1,
       20 * pow(2.0, 7.0 / 12)},
      {"a group of one row", {{0, 10, 30}, {1, 20, 40}, {1, 40, 50}}, 35, 0, 0},
      {"no such group", {{0, 10, 30}, {0, 20, 40}}, 35, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<zvdg_soundrow> rows(c.rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      rows[r].group = c.rows[r].group;
      rows[r].key = 0;
      rows[r].x = c.rows[r].x;
      for (float& band : rows[r].lw) band = c.rows[r].level - offset;
    }
    float x = zvdg_solve_level(static_cast<int>(rows.size()), rows.data(), c.level, c.group);
    if (c.x == 0)
      EXPECT_EQ(x, 0.0f);
    else
      EXPECT_NEAR(x, c.x, c.x * 0.01);  // the solver stops within 0.1 dB
  }
}

TEST(ZvdgSettings, ParameterSlots) {
  zvdg_reset_parameters();
  zvdg_set_parameter("G", "  2  ");
  EXPECT_STREQ(zvdg.params[0].name, "G");
  EXPECT_STREQ(zvdg.params[0].value, "  2");  // leading blanks kept, trailing cut
  zvdg_set_parameter("g", "3");
  EXPECT_STREQ(zvdg.params[0].value, "3");  // same slot whatever the case
  zvdg_set_parameter("FRONT", "\"S\"");
  EXPECT_STREQ(zvdg.params[1].name, "FRONT");
  zvdg_set_parameter("THIRD", "1");
  EXPECT_STREQ(zvdg.params[1].name, "THIRD");  // a third name takes slot 2
  EXPECT_STREQ(zvdg.params[0].name, "g");      // as the last call named it
  zvdg_set_parameter("LONGNAME12", "1234567");
  EXPECT_STREQ(zvdg.params[1].name, "LONGNAME1");  // the 9 a stored name has
  EXPECT_STREQ(zvdg.params[1].value, "123456");
  zvdg_reset_parameters();
  EXPECT_STREQ(zvdg.params[0].name, "");
}

TEST(ZvdgSettings, UnitsResolutionAndLabels) {
  zvdg_init_empty(nullptr, 0);
  zvdg_set_xunit(3);
  EXPECT_FLOAT_EQ(zvdg.xfactor, 3.6f);
  zvdg_set_xunit(5);
  zvdg_set_xunit(-1);
  EXPECT_EQ(zvdg.xunit, 3);
  EXPECT_FLOAT_EQ(zvdg.xfactor, 3.6f);
  zvdg_set_yunit(2);
  EXPECT_FLOAT_EQ(zvdg.yfactor, 0.0040146f);
  zvdg_set_yunit(3);
  EXPECT_EQ(zvdg.yunit, 2);
  zvdg_setcurveresolution(5);
  EXPECT_EQ(zvdg.resolution, 4);
  zvdg_setcurveresolution(-3);
  EXPECT_EQ(zvdg.resolution, -2);
  std::string longLabel(200, 'x');
  zvdg_set_LpA_label(longLabel.c_str());
  EXPECT_EQ(strlen(zvdg.lpalabel), 149u);
  zvdg_set_title(longLabel.c_str());
  EXPECT_EQ(strlen(zvdg.title), 79u);
}

int PenWidth(HPEN pen) {
  LOGPEN logPen;
  GetObject(pen, sizeof logPen, &logPen);
  return logPen.lopnWidth.x;
}

TEST(ZvdgSettings, DrawingToolsFollowTheHeight) {
  struct Case {
    int height, red, red2, thin, font;
  };
  const Case cases[] = {{300, 1, 2, 1, 12}, {10000, 20, 40, 10, 400}, {100, 1, 2, 1, 5}};
  for (const Case& c : cases) {
    zvdg_init_empty(nullptr, 0);
    zvdg_resize(0, 0, 400, c.height);
    zvdg_create_drawing_tools();
    EXPECT_EQ(PenWidth(zvdg.redpen), c.red) << c.height;
    EXPECT_EQ(PenWidth(zvdg.redpen2), c.red2) << c.height;
    EXPECT_EQ(PenWidth(zvdg.blackpen), c.thin) << c.height;
    EXPECT_EQ(PenWidth(zvdg.graypen), c.thin) << c.height;
    LOGFONTA font;
    GetObjectA(zvdg.font, sizeof font, &font);
    EXPECT_EQ(-font.lfHeight, c.font) << c.height;
    zvdg_destroy_drawing_tools();
    EXPECT_EQ(zvdg.redpen, nullptr);
    EXPECT_EQ(zvdg.font, nullptr);
  }
}

// A product of the diagram fixture loaded through zvdg_init, as a caller
// holding the library's window does.
class ZvdgFixture : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(fixture.ok());
  }
  void TearDown() override { zvdg_release(); }

  int Load(const char* classId, const char* id, float qv = 0, float dp = 0) {
    record.reset(new Record(fixture.db(), classId, id));
    if (!*record) return -99;
    zvdg_init(nullptr, fixture.db(), record->get(), 0, qv, dp);
    return zvdg.ready ? 0 : -1;
  }

  DrawingRecord Draw() {
    MetafileRecorder recorder;
    zvdg_create_drawing_tools();
    zvdg_draw_diagram(recorder.dc());
    zvdg_destroy_drawing_tools();
    return recorder.Finish();
  }

  FixtureDatabase fixture{"diagrams.zvd"};
  std::unique_ptr<Record> record;
};

TEST_F(ZvdgFixture, LayoutOfAFixedCurveProduct) {
  ASSERT_EQ(Load("ASD", "DG-K10", 50, 25), 0);
  const dgcore* c = zvdg.core;
  EXPECT_EQ(c->xlog, 1);
  EXPECT_FLOAT_EQ(c->xmin, 10);
  EXPECT_FLOAT_EQ(c->xmax, 100);
  EXPECT_FLOAT_EQ(c->ymin, 1);
  EXPECT_FLOAT_EQ(c->ymax, 100);
  EXPECT_EQ(c->xchars, 4);  // label width of 10
  EXPECT_EQ(c->ychars, 3);  // of 1
  EXPECT_STREQ(c->xlabel, "qv [l/s]");
  EXPECT_STREQ(c->ylabel, "dpt [Pa]");
  EXPECT_STREQ(c->title, "DG-K10");
  // 10001 units: bands 4 + 200 * 5 and 3 + 200 * 4, labels 500, title 625.
  EXPECT_EQ(c->plotleft, 750 + 803);
  EXPECT_EQ(c->plotright, 9200);
  EXPECT_EQ(c->plottop, 1562);
  EXPECT_EQ(c->plotbottom, 10000 - 750 - 1004);

  DrawingRecord drawing = Draw();
  std::vector<std::string> x;
  for (const auto& t : drawing.texts)
    if (t.escapement == 900 && t.text != "dpt [Pa]") x.push_back(t.text);
  EXPECT_EQ(x, (std::vector<std::string>{"10", "20", "30", "50", "100"}));
  // The curve p = 0.01 q^2 from corner to corner, in black (the frame and
  // the grid are upright and level).
  int black = 0;
  for (const auto& l : drawing.lines)
    if (l.colour == RGB(0, 0, 0) && l.x1 != l.x2 && l.y1 != l.y2) {
      ++black;
      EXPECT_EQ(l.x1, c->plotleft);
      EXPECT_EQ(l.y1, c->plotbottom);
      EXPECT_NEAR(l.x2, c->plotright, 1);
      EXPECT_NEAR(l.y2, c->plottop, 1);
    }
  EXPECT_EQ(black, 1);
}

TEST_F(ZvdgFixture, OperatingPointAtHandWorkedPixels) {
  ASSERT_EQ(Load("ASD", "DG-K10", 50, 25), 0);
  DrawingRecord drawing = Draw();
  // x: 1553 + 7647 * log10(5) = 6898; y: 8246 - 3342 * log10(25) = 3574.
  std::vector<RECT> blue;
  for (const auto& e : drawing.ellipses)
    if (e.colour == kBlue) blue.push_back(e.box);
  ASSERT_EQ(blue.size(), 3u);
  const int radii[] = {200, 100, 50};  // width / 50, halved twice
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR((blue[i].left + blue[i].right) / 2, 6898, 1);
    EXPECT_NEAR((blue[i].top + blue[i].bottom) / 2, 3574, 1);
    EXPECT_NEAR(blue[i].right - blue[i].left, 2 * radii[i], 1);  // the box's last unit
  }
}

TEST_F(ZvdgFixture, OperatingPointOffTheCurveRangeIsALine) {
  ASSERT_EQ(Load("ASD", "DG-K10", 50, 0), 0);  // the plug-in passes pressure 0
  DrawingRecord drawing = Draw();
  int lines = 0;
  for (const auto& l : drawing.lines)
    if (l.colour == kBlue) {
      ++lines;
      EXPECT_EQ(l.x1, l.x2);
      EXPECT_NEAR(l.x1, 6898, 1);
    }
  EXPECT_EQ(lines, 1);
  ASSERT_EQ(Load("ASD", "DG-K10", 10, 0), 0);  // on the axis limit: nothing
  drawing = Draw();
  for (const auto& l : drawing.lines) EXPECT_NE(l.colour, kBlue);
}

TEST_F(ZvdgFixture, IsolineAtALevelWorkedOutFromTheSoundRows) {
  ASSERT_EQ(Load("ASD", "DG-K10"), 0);
  // The rows at 16 and 64 Pa have levels 27 and 42 dB in every band, so the
  // A-weighted level rises by 15 dB over that quarter of the curve:
  // L(p) = L(16) + 15 log(p / 16) / log(4).
  float bands16[8], bands64[8];
  for (int b = 0; b < 8; ++b) {
    bands16[b] = 27;
    bands64[b] = 42;
  }
  float level16 = zvca_LpA(bands16);
  EXPECT_NEAR(zvca_LpA(bands64) - level16, 15, 1e-4);
  const float level = 35;
  double p = 16 * pow(4.0, (level - level16) / 15);
  double q = sqrt(p / 0.01);
  DrawingRecord drawing = Draw();
  bool found = false;
  for (const auto& t : drawing.texts)
    if (t.text == "35" && t.colour == kRed) {
      found = true;
      EXPECT_EQ(t.align, static_cast<UINT>(TA_LEFT | TA_TOP));
      // Written a hundredth of the width right of the circle's centre.
      EXPECT_NEAR(t.x - 100, zvdg_xpix(static_cast<float>(q)), 20);
      EXPECT_NEAR(t.y, zvdg_ypix(static_cast<float>(p)), 20);
    }
  EXPECT_TRUE(found);
  int circles = 0;
  for (const auto& e : drawing.ellipses) circles += e.colour == kRed;
  EXPECT_EQ(circles, 5);  // 20, 25, 30, 35 and 40 dB all lie on the curve
  // The solver's pressure at the level, against the hand-worked one.
  zvdg_soundrow rows[4];
  for (int r = 0; r < 4; ++r) {
    const zvca_soundrow& row = zvdg.flow.soundRows[r];
    rows[r].group = 0;
    rows[r].key = row.dp / (row.qv * row.qv);
    rows[r].x = row.dp;
    for (int b = 0; b < 8; ++b) rows[r].lw[b] = row.lw[b];
  }
  float solved = zvdg_solve_level(4, rows, level, 0);
  EXPECT_NEAR(solved, p, p * 0.01);
  // The sound power there, from the same neighbouring rows, is at the level.
  float lw[8];
  float at = sqrtf(solved / 0.01f);
  ASSERT_EQ(zvca_lw(&zvdg.flow, at, solved, lw, nullptr), 0);
  EXPECT_NEAR(zvca_LpA(lw), level, 0.15);
  EXPECT_EQ(zvdg_solve_level(1, rows, level, 0), 0);  // one row: no level
}

TEST_F(ZvdgFixture, LabelsOfTheCallerAreTextNotFormats) {
  ASSERT_EQ(Load("ASD", "DG-K10"), 0);
  zvdg_set_LpA_label("dB(A) %s %n");
  DrawingRecord drawing = Draw();
  EXPECT_EQ(drawing.count("20 dB(A) %s %n"), 1);  // the first label only
  EXPECT_EQ(drawing.count("25"), 1);

  ASSERT_EQ(Load("ASD", "DG-DAMPER"), 0);
  zvdg_set_damperpos_label("Opening %");
  drawing = Draw();
  EXPECT_EQ(drawing.count("Opening % 0"), 1);
  EXPECT_EQ(drawing.count("45"), 1);
  EXPECT_EQ(drawing.count("22"), 0);  // not a whole position: no label
  EXPECT_EQ(drawing.count("23"), 0);
  int gray = 0;
  for (const auto& l : drawing.lines) gray += l.colour == kGray;
  EXPECT_EQ(gray, 1);
}

TEST_F(ZvdgFixture, StaticShiftBySupplyAndExhaust) {
  zvdg_init_empty(nullptr, 0);
  zvdg_set_dptype(1);
  zvdg.flow.ductArea = 0.1f;
  struct Case {
    const char* cls;
    float plotted;
  };
  const Case cases[] = {{"ASD", 40}, {"AEX", 160}, {"AED", 160}, {"110", 100}};
  for (const Case& c : cases) {
    memcpy(zvdg.flow.classId, c.cls, 4);
    float p = 100;
    zvdg_static_shift(1000, &p);  // v = 10 m/s: 0.6 v^2 = 60 Pa
    EXPECT_NEAR(p, c.plotted, 1e-3) << c.cls;
  }
  zvdg_set_dptype(0);
  float p = 100;
  zvdg_static_shift(1000, &p);
  EXPECT_EQ(p, 100);
}

TEST_F(ZvdgFixture, StaticPressureAtOrBelowZeroIsLeftOut) {
  // 0.005 q^2 total against 0.6 (q / 1000 / 0.00785)^2 dynamic: the static
  // pressure of this supply device is below 0 everywhere, so neither its
  // curve nor its isoline marks have a place on the logarithmic axis.
  ASSERT_EQ(Load("ASD", "DG-STATIC", 50, 0), 0);
  DrawingRecord total = Draw();
  int marks = 0;
  for (const auto& e : total.ellipses) marks += e.colour == kRed;
  EXPECT_EQ(marks, 5);  // as total pressures they are all there
  zvdg_set_dptype(1);
  DrawingRecord drawing = Draw();
  int left, top, right, bottom;
  dgcore_get_plotrect(zvdg.core, &left, &top, &right, &bottom);
  for (const auto& l : drawing.lines) {
    for (int x : {l.x1, l.x2}) {
      EXPECT_GE(x, left);
      EXPECT_LE(x, right);
    }
    for (int y : {l.y1, l.y2}) {
      EXPECT_GE(y, top);
      EXPECT_LE(y, bottom);
    }
  }
  EXPECT_TRUE(drawing.ellipses.empty());
  int blue = 0, diagonal = 0;
  for (const auto& l : drawing.lines) {
    blue += l.colour == kBlue;
    diagonal += l.x1 != l.x2 && l.y1 != l.y2;
  }
  EXPECT_EQ(blue, 1);  // the operating line is still there
  EXPECT_EQ(diagonal, 0);
}

TEST_F(ZvdgFixture, LimitsOnlyProductShowsFrameOperatingPointAndMarks) {
  ASSERT_EQ(Load("ASD", "DG-LIMITS", 50, 20), 0);
  zvdg_set_qvlimits(20, 80);
  DrawingRecord drawing = Draw();
  int marks = 0, blue = 0;
  for (const auto& l : drawing.lines) {
    marks += l.colour == kRed;
    blue += l.colour == kBlue;
  }
  EXPECT_EQ(marks, 4);  // two marks, each a stroke and a foot
  EXPECT_EQ(drawing.ellipses.size(), 3u);
  EXPECT_EQ(blue, 0);
}

TEST_F(ZvdgFixture, FanHasLinearAxesAndNoOperatingPoint) {
  ASSERT_EQ(Load("AED", "DG-FAN", 300, 200), 0);
  zvdg_set_qvlimits(100, 700);
  zvdg_resize(0, 0, 5000, 2000);  // frame pen 5, curve pens 2
  const dgcore* c = zvdg.core;
  EXPECT_EQ(c->xlog, 0);
  EXPECT_NEAR(c->xstep, 100, 0.01);  // 0..800 in 8 steps
  EXPECT_NEAR(c->ystep, 50, 0.01);   // 0..400 in 8 steps
  EXPECT_EQ(c->xdec, 0);
  DrawingRecord drawing = Draw();
  EXPECT_TRUE(drawing.ellipses.empty());
  for (const auto& l : drawing.lines) {
    EXPECT_NE(l.colour, kBlue);
    EXPECT_NE(l.colour, kRed);
  }
  // The fan curve and two system curves, each a smooth curve of segments.
  int black = 0;
  for (const auto& l : drawing.lines) black += l.colour == RGB(0, 0, 0) && l.width == 2;
  EXPECT_EQ(black, 4 * 4 + 2 * 10 * 4);
}

TEST_F(ZvdgFixture, FailedLoadsAndRelease) {
  ASSERT_EQ(Load("ASD", "DG-K10"), 0);
  EXPECT_EQ(zvdg_initdiagramdata(nullptr), -1);
  EXPECT_EQ(zvdg.error, 0);
  EXPECT_EQ(zvdg.core, nullptr);
  zvdg_release();
  DrawingRecord drawing = Draw();
  EXPECT_TRUE(drawing.lines.empty());
  zvdg_resize(0, 0, 300, 200);
  EXPECT_EQ(zvdg.width, 300);
}

TEST(ZvdgWindowClass, RegisteredOncePerInstanceTenRemembered) {
  zvdg.instanceCount = 0;
  HINSTANCE own = GetModuleHandleA(nullptr);
  WNDCLASSEXA info;
  info.cbSize = sizeof info;
  zvdg_init_empty(own, 0);
  ASSERT_TRUE(GetClassInfoExA(own, "ZVDDGR", &info));
  EXPECT_EQ(info.cbWndExtra, 8);
  EXPECT_EQ(info.style, static_cast<UINT>(CS_HREDRAW | CS_VREDRAW));
  EXPECT_EQ(info.lpfnWndProc, zvdg_diagram_proc);
  EXPECT_EQ(zvdg_register_class(own), 0);  // remembered: not registered again
  EXPECT_EQ(zvdg.instanceCount, 1);
  // Ten more instances: nine are remembered, the eleventh is registered but
  // forgotten, so it is registered again (and refused) at the next call.
  HINSTANCE others[10];
  for (int i = 0; i < 10; ++i) {
    others[i] = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x7f000000 + i * 0x10000));
    zvdg_init(others[i], 0, nullptr, 0, 0, 0);
    EXPECT_TRUE(GetClassInfoExA(others[i], "ZVDDGR", &info)) << i;
  }
  EXPECT_EQ(zvdg.instanceCount, 10);
  EXPECT_EQ(zvdg_register_class(others[8]), 0);
  EXPECT_EQ(zvdg_register_class(others[9]), -1);
  for (HINSTANCE instance : others) UnregisterClassA("ZVDDGR", instance);
}

}  // namespace
