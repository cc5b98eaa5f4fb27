// The isoline labels of every device of the sample database as the diagram
// draws them, recorded: in the library window's layout and in one the size of
// the device dialog's control, in several unit systems, with the operating
// line in the middle of the airflow range. Every label lies inside the
// layout, clear of the texts around the plot and of the operating line, at a
// point of its own isoline or beside its own circle, and at its isoline's
// labelled end (or right of its circle) whenever it lies clear there, else at
// the nearest point along the isoline from that end where it does; the first
// label written carries the unit.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "IsolineLabelPlaces.h"
#include "MetafileRecord.h"
#include "TextBox.h"
#include "zvd129.h"

using calclibtest::BesideItsCircle;
using calclibtest::Crossing;
using calclibtest::DataPath;
using calclibtest::DrawingRecord;
using calclibtest::FixtureDatabase;
using calclibtest::Isoline;
using calclibtest::IsolineBetween;
using calclibtest::LabelledEnd;
using calclibtest::LabelPlot;
using calclibtest::LabelPlotOf;
using calclibtest::MetafileRecorder;
using calclibtest::OnItsIsoline;
using calclibtest::RecordedText;
using calclibtest::TextBox;
using calclibtest::Within;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const char kUnit[] = "Lp10A";

struct Setting {
  const char* what;
  int xunit, yunit, dptype;
  int width, height;
};

const Setting kSettings[] = {
    {"l/s, Pa, total, window", 0, 0, 0, 10000, 10000},
    {"cfm, kPa, static, window", 4, 1, 1, 10000, 10000},
    {"m3/s, inch WC, static, window", 2, 2, 1, 10000, 10000},
    {"l/h, kPa, static, window", 1, 1, 1, 10000, 10000},
    {"l/s, Pa, static, dialog control", 0, 0, 1, 273, 278},
    {"m3/h, Pa, total, dialog control", 3, 0, 0, 273, 278},
};

// The airflow range and flow type of a device record (attribute 1650: type
// code, width, height, then qvmin, qvmax, dpmin, dpmax; a type code of 100
// and more stands for the flow type 100 below it); false without one.
bool DuctRecord(xvdb db, xvrec rec, float* qvmin, float* qvmax, int* flowType) {
  short count = 0;
  char duct[22];
  if (!xvcopyatt(db, rec, 1650, &count, duct, sizeof duct) || count < 1) return false;
  short code = 0;
  memcpy(&code, duct, 2);
  *flowType = code >= 100 ? code - 100 : code;
  memcpy(qvmin, duct + 6, 4);
  memcpy(qvmax, duct + 10, 4);
  return true;
}

// Damper isolines may carry their label at their first point when their last
// cannot; airflow-group isolines only at their last.
bool FirstEndToo(int flowType) { return flowType == 20 || flowType == 22; }

class DiagramLabels : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(sample.ok());
  }
  void TearDown() override { zvdg_release(); }

  // The plug-in's sequence for one product, recorded; false when it does not
  // load.
  bool Draw(xvrec rec, const Setting& s, float qv, DrawingRecord* out) {
    zvdg_init_empty(GetModuleHandleA(nullptr), sample.db());
    zvdg_set_dptype(s.dptype);
    zvdg_set_LpA_label(kUnit);
    zvdg_set_xunit(s.xunit);
    zvdg_set_yunit(s.yunit);
    zvdg_set_operation_point(qv, 0);
    bool loaded = zvdg_initdiagramdata(rec) == 0;
    zvdg_resize(0, 0, s.width, s.height);
    MetafileRecorder recorder;
    zvdg_create_drawing_tools();
    zvdg_draw_diagram(recorder.dc());
    zvdg_destroy_drawing_tools();
    zvdg_release();
    *out = recorder.Finish();
    return loaded;
  }

  FixtureDatabase sample{DataPath("Kerlo_17a.zvd")};
};

std::string At(POINT p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

TEST_F(DiagramLabels, EveryLabelInsideTheLayoutAtItsOwnIsolineAndTheFirstWithTheUnit) {
  int diagrams = 0, labelled = 0, besideCircles = 0;
  int walked[3] = {0, 0, 0};  // isoline labels by the end their walk started from
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    char classId[4] = {0}, raw[XV_KEY_LEN] = {0}, id[XV_KEY_LEN] = {0};
    xvgetID(sample.db(), rec, classId, raw);
    xvobjIDtosz(sample.db(), raw, id);
    float qvmin = 0, qvmax = 0;
    int flowType = 0;
    bool device = strcmp(classId, "ASD") == 0 || strcmp(classId, "AED") == 0;
    if (device && DuctRecord(sample.db(), rec, &qvmin, &qvmax, &flowType) && qvmin > 0) {
      for (const Setting& s : kSettings) {
        SCOPED_TRACE(std::string(id) + ", " + s.what);
        DrawingRecord d;
        if (!Draw(rec, s, sqrtf(qvmin * qvmax), &d)) continue;
        ++diagrams;
        const RECT layout = {0, 0, s.width, s.height};
        const LabelPlot plot = LabelPlotOf(d, s.width, s.height);
        std::vector<const RecordedText*> labels;
        for (const RecordedText& t : d.texts)
          if (t.colour == kRed) labels.push_back(&t);
        int previous = -1;
        for (const RecordedText* t : labels) {
          const std::string what = "\"" + t->text + "\" at " + At(POINT{t->x, t->y});
          RECT box = TextBox(*t);
          EXPECT_TRUE(Within(box, layout)) << what;
          EXPECT_EQ(Crossing(box, d), "") << what;
          const Isoline own = IsolineBetween(d, previous, t->order);
          previous = t->order;
          if (!own.circles.empty()) {
            ++besideCircles;
            EXPECT_EQ(BesideItsCircle(*t, own.circles.back().box, plot), "") << what;
          } else {
            LabelledEnd end = LabelledEnd::kUntold;
            EXPECT_EQ(OnItsIsoline(*t, own, FirstEndToo(flowType), plot, &end), "") << what;
            ++walked[static_cast<int>(end)];
          }
        }
        if (labels.empty()) continue;
        ++labelled;
        EXPECT_EQ(labels.front()->text.substr(labels.front()->text.find(' ') + 1), kUnit);
        int withUnit = 0;
        for (const RecordedText* t : labels) withUnit += t->text.find(kUnit) != std::string::npos;
        EXPECT_EQ(withUnit, 1);
      }
    }
    xvrec next = xvnextrec(sample.db(), rec);
    xvreleaserec(rec);
    rec = next;
  }
  EXPECT_GT(diagrams, 500);
  EXPECT_GT(labelled, 100);
  EXPECT_GT(besideCircles, 100);
  // Isoline labels judged from either end, not only a few.
  EXPECT_GT(walked[static_cast<int>(LabelledEnd::kLast)], 100);
  EXPECT_GT(walked[static_cast<int>(LabelledEnd::kFirst)], 10);
}

}  // namespace
