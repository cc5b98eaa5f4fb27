// The flow/pressure diagram through the library's exports on the sample
// database: every device loads, a product of each flow type draws its
// curves and isolines, and the units change what is shown only.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "MetafileRecord.h"
#include "zvd129.h"

using calclibtest::DataPath;
using calclibtest::DrawingRecord;
using calclibtest::FixtureDatabase;
using calclibtest::MetafileRecorder;
using calclibtest::Record;

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class SampleDiagram : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(sample.ok());
  }
  void TearDown() override { zvdg_release(); }

  // The plug-in's sequence for one product, recorded.
  DrawingRecord Draw(const char* classId, const char* id, float qv, int xunit = 0, int yunit = 0,
                     int* loaded = nullptr) {
    Record rec(sample.db(), classId, id);
    EXPECT_TRUE(rec) << id;
    zvdg_init_empty(GetModuleHandleA(nullptr), sample.db());
    zvdg_set_dptype(0);
    zvdg_set_LpA_label("Lp10A");
    zvdg_set_xunit(xunit);
    zvdg_set_yunit(yunit);
    zvdg_set_operation_point(qv, 0);
    int result = zvdg_initdiagramdata(rec.get());
    if (loaded) *loaded = result;
    zvdg_resize(0, 0, 600, 450);
    MetafileRecorder recorder;
    zvdg_create_drawing_tools();
    zvdg_draw_diagram(recorder.dc());
    zvdg_destroy_drawing_tools();
    zvdg_release();
    return recorder.Finish();
  }

  FixtureDatabase sample{DataPath("Kerlo_17a.zvd")};
};

bool HasFlowData(xvdb db, xvrec rec) {
  short count = 0;
  char duct[22];
  return xvcopyatt(db, rec, 1650, &count, duct, sizeof duct) && count > 0;
}

TEST_F(SampleDiagram, EveryDeviceLoads) {
  int devices = 0;
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    char classId[4] = {0}, raw[XV_KEY_LEN] = {0}, id[XV_KEY_LEN] = {0};
    xvgetID(sample.db(), rec, classId, raw);
    xvobjIDtosz(sample.db(), raw, id);
    if ((strcmp(classId, "ASD") == 0 || strcmp(classId, "AED") == 0) && HasFlowData(sample.db(), rec)) {
      ++devices;
      zvdg_init_empty(nullptr, sample.db());
      EXPECT_EQ(zvdg_initdiagramdata(rec), 0) << id;
      zvdg_release();
    }
    xvrec next = xvnextrec(sample.db(), rec);
    xvreleaserec(rec);
    rec = next;
  }
  EXPECT_GT(devices, 100);
}

struct Product {
  const char* classId;
  const char* id;
  int flowType;
  float qv;
  int curveLines;  // at least this many black lines besides frame and grid
  bool isolines;   // red marks or curves
};

// A product of flow type 12 shows isolines only with a reference point, which
// the flow-data loader reads for the fixed-curve types 10 and 11 alone: the
// sample's nozzle box carries one, and still shows none.

// One product of every flow type of the sample database.
const Product kProducts[] = {
    {"ASD", "CDR-160", 10, 60, 1, true},      {"ASD", "FPG-400x200", 11, 3, 1, true},
    {"ASD", "LVN-200", 12, 100, 3, false},     {"ASD", "WGS-125", 13, 40, 0, false},
    {"ASD", "CDP-200", 20, 100, 5, true},     {"ASD", "CPR-200", 22, 3, 3, true},
    {"ASD", "DUR-200", 30, 100, 0, true},     {"AED", "QTS-8+UV", 40, 400, 40, false},
};

int CurveLines(const DrawingRecord& d) {
  int n = 0;
  for (const auto& l : d.lines) n += (l.colour == RGB(0, 0, 0) || l.colour == RGB(128, 128, 128)) &&
                                     l.x1 != l.x2 && l.y1 != l.y2;
  return n;
}

int IsolineMarks(const DrawingRecord& d) {
  int n = 0;
  for (const auto& e : d.ellipses) n += e.colour == kRed;
  for (const auto& l : d.lines) n += l.colour == kRed && l.x1 != l.x2 && l.y1 != l.y2;
  return n;
}

TEST_F(SampleDiagram, EachFlowTypeDrawsItsCurves) {
  for (const Product& p : kProducts) {
    int loaded = -1;
    DrawingRecord d = Draw(p.classId, p.id, p.qv, 0, 0, &loaded);
    EXPECT_EQ(loaded, 0) << p.id;
    EXPECT_GE(CurveLines(d), p.curveLines) << p.id;
    if (p.isolines)
      EXPECT_GT(IsolineMarks(d), 0) << p.id;
    else
      EXPECT_EQ(IsolineMarks(d), 0) << p.id;
    EXPECT_EQ(d.count(p.id), 1) << p.id;  // the title
  }
}

std::vector<std::string> RedTexts(const DrawingRecord& d) {
  std::vector<std::string> out;
  for (const auto& t : d.texts)
    if (t.colour == kRed) out.push_back(t.text);
  return out;
}

TEST_F(SampleDiagram, UnitsChangeLabelsAndScaleOnly) {
  struct Case {
    int xunit, yunit;
    const char* xlabel;
    const char* ylabel;
  };
  const Case cases[] = {{0, 0, "qv [l/s]", "dpt [Pa]"},   {1, 1, "qv [l/h]", "dpt [kPa]"},
                        {2, 2, "qv [m3/s]", "dpt [\"WC]"}, {3, 0, "qv [m3/h]", "dpt [Pa]"},
                        {4, 1, "qv [cfm]", "dpt [kPa]"}};
  DrawingRecord base = Draw("ASD", "CDR-200", 100);
  for (const Case& c : cases) {
    DrawingRecord d = Draw("ASD", "CDR-200", 100, c.xunit, c.yunit);
    EXPECT_EQ(d.count(c.xlabel), 1) << c.xunit;
    EXPECT_EQ(d.count(c.ylabel), 1) << c.yunit;
    // The same isolines, whatever the units.
    EXPECT_EQ(d.ellipses.size(), base.ellipses.size()) << c.xunit;
    EXPECT_EQ(RedTexts(d), RedTexts(base)) << c.xunit;
  }
  // A velocity-based product keeps m/s whatever the airflow unit.
  DrawingRecord velocity = Draw("ASD", "FPG-400x200", 3, 3, 0);
  EXPECT_EQ(velocity.count("v [m/s]"), 1);
  EXPECT_EQ(velocity.count("qv [m3/h]"), 0);
}

}  // namespace
