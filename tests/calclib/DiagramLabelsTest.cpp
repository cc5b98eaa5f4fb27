// The isoline labels of every device of the sample database as the diagram
// draws them, recorded: in the library window's layout and in one the size of
// the device dialog's control, in several unit systems, with the operating
// line in the middle of the airflow range. Every label lies inside the
// layout, clear of the texts around the plot and of the operating line, and
// the first one written carries the unit.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "MetafileRecord.h"
#include "TextBox.h"
#include "zvd129.h"

using calclibtest::DataPath;
using calclibtest::DrawingRecord;
using calclibtest::FixtureDatabase;
using calclibtest::MetafileRecorder;
using calclibtest::Overlap;
using calclibtest::RecordedText;
using calclibtest::TextBox;
using calclibtest::Within;

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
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

// The airflow range of a device record (attribute 1650: type, width, height,
// then qvmin, qvmax, dpmin, dpmax); false without one.
bool AirflowRange(xvdb db, xvrec rec, float* qvmin, float* qvmax) {
  short count = 0;
  char duct[22];
  if (!xvcopyatt(db, rec, 1650, &count, duct, sizeof duct) || count < 1) return false;
  memcpy(qvmin, duct + 6, 4);
  memcpy(qvmax, duct + 10, 4);
  return true;
}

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

// Whether the label is clear of every black text (title, axis and tick
// labels, damper positions, all outside the plot) and of the operating
// point's blue lines and circles.
std::string Crossing(const RECT& label, const DrawingRecord& d) {
  for (const RecordedText& t : d.texts)
    if (t.colour != kRed && Overlap(label, TextBox(t))) return "the text \"" + t.text + "\"";
  for (const auto& l : d.lines)
    if (l.colour == kBlue && Overlap(label, RECT{l.x1 < l.x2 ? l.x1 : l.x2, l.y1 < l.y2 ? l.y1 : l.y2,
                                                  l.x1 < l.x2 ? l.x2 : l.x1, l.y1 < l.y2 ? l.y2 : l.y1}))
      return "the operating line";
  for (const auto& e : d.ellipses)
    if (e.colour == kBlue && Overlap(label, e.box)) return "the operating point";
  return "";
}

TEST_F(DiagramLabels, EveryLabelInsideTheLayoutAndTheFirstWithTheUnit) {
  int diagrams = 0, labelled = 0;
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    char classId[4] = {0}, raw[XV_KEY_LEN] = {0}, id[XV_KEY_LEN] = {0};
    xvgetID(sample.db(), rec, classId, raw);
    xvobjIDtosz(sample.db(), raw, id);
    float qvmin = 0, qvmax = 0;
    bool device = strcmp(classId, "ASD") == 0 || strcmp(classId, "AED") == 0;
    if (device && AirflowRange(sample.db(), rec, &qvmin, &qvmax) && qvmin > 0) {
      for (const Setting& s : kSettings) {
        SCOPED_TRACE(std::string(id) + ", " + s.what);
        DrawingRecord d;
        if (!Draw(rec, s, sqrtf(qvmin * qvmax), &d)) continue;
        ++diagrams;
        const RECT layout = {0, 0, s.width, s.height};
        std::vector<const RecordedText*> labels;
        for (const RecordedText& t : d.texts)
          if (t.colour == kRed) labels.push_back(&t);
        for (const RecordedText* t : labels) {
          RECT box = TextBox(*t);
          EXPECT_TRUE(Within(box, layout)) << "\"" << t->text << "\" at " << t->x << ", " << t->y;
          std::string crossing = Crossing(box, d);
          EXPECT_EQ(crossing, "") << "\"" << t->text << "\" at " << t->x << ", " << t->y;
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
}

}  // namespace
