// Every offered product's model builds from the installed sample through the
// model library: found by the product's or its family's model id, read,
// given the product's parameters, recomputed and turned into a picture. Hood
// models keep their extents to the hood's size (the information summary reads
// them) and span the installation from its bottom to its top (the block is
// inserted at the top); a ventilated ceiling's face, where its devices are
// mounted, lies the inner height below the top. Device models have their
// origin at their centre, where the height and label rules measure from.
#include <gtest/gtest.h>

#include <math.h>

#include <set>
#include <string>

#include "Formek640.h"
#include "ProductLists.h"
#include "SampleDb.h"
#include "Sculvo640.h"

using namespace datatest;

namespace {

struct Extents {
  double lo[3] = {1e300, 1e300, 1e300};
  double hi[3] = {-1e300, -1e300, -1e300};
  double size(int axis) const { return hi[axis] - lo[axis]; }
};

bool IsFace(int code) { return code == FK_FACE_FIRST || code == FK_FACE_NEXT || code == FK_FACE_LAST3; }

bool IsPoint(int code) {
  return code == FK_POLY_FIRST || code == FK_POLY_NEXT || code == FK_POLY_LAST || code == FK_ELLIPSE ||
         code == FK_CIRCLE || IsFace(code);
}

class Model {
 public:
  Model(xvdb db, const std::string& classId, const std::string& productId, const std::string& familyId) {
    Record product(db, classId.c_str(), productId.c_str());
    id_ = Text(db, product.get(), 1525);
    if (id_.empty()) {
      Record family(db, classId.c_str(), familyId.c_str());
      id_ = Text(db, family.get(), 1525);
    }
    params_ = Text(db, product.get(), 1507);
    Record rec(db, "SVD", id_.c_str());
    uint32_t length = 0;
    xvahm block = rec ? xvgetahm(db, rec.get(), &length) : nullptr;
    if (block) {
      int16_t status = -1;
      model_ = sv_read_streambuf(0, block, length, &status);
      xvreleaseahm(block);
    }
    if (model_) Set(params_);
  }
  ~Model() {
    if (model_) sv_release(model_);
  }
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  const std::string& id() const { return id_; }
  svmodel get() const { return model_; }

  void Set(const std::string& text) {
    for (const auto& p : ParseParams(text)) sv_set_param_valuesz(model_, p.first.c_str(), p.second.c_str());
  }

  // Recomputes and builds the picture; the number of items. facesOnly: the
  // extents of the faces, what a placed block keeps.
  int Build(Extents* extents, bool facesOnly = false) {
    sv_update(model_);
    fk_model picture = {};
    fk_model_init(&picture);
    int n = sv_create_pic(model_, &picture);
    for (int i = 0; extents && i < picture.count; ++i) {
      const fk_model_item& it = picture.items[i];
      if (!(facesOnly ? IsFace(it.code) : IsPoint(it.code))) continue;
      const double p[3] = {it.x, it.y, it.z};
      for (int a = 0; a < 3; ++a) {
        extents->lo[a] = fmin(extents->lo[a], p[a]);
        extents->hi[a] = fmax(extents->hi[a], p[a]);
      }
    }
    fk_model_release(&picture);
    return n;
  }

 private:
  std::string id_, params_;
  svmodel model_ = nullptr;
};

class DataSampleModels : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(sample.ok()); }
  Database sample{"Kerlo_17a.zvd"};
};

TEST_F(DataSampleModels, EveryOfferedProductsModelBuilds) {
  std::set<std::string> used;
  for (int kind : {1, 2, 4, 8}) {
    for (int hoodType : {1, 2}) {
      for (const Row& row : ListProducts(sample.db(), kind, hoodType)) {
        SCOPED_TRACE(row.classId + ":" + row.memberId);
        Model model(sample.db(), row.classId, row.memberId, row.familyId);
        ASSERT_NE(model.get(), nullptr) << model.id();
        used.insert(model.id());
        if (kind == 4) model.Set(hoodType == 1 ? "HI=180;" : "HI=0;");
        model.Set("cat=0");
        EXPECT_GT(model.Build(nullptr), 0);
        fk_vector view = {0, 0, 0};
        sv_get_default_viewpoint(model.get(), &view);
        EXPECT_GT(fabs(view.x) + fabs(view.y) + fabs(view.z), 0.0);
      }
    }
  }
  EXPECT_EQ(used.size(), 16u);
}

TEST_F(DataSampleModels, HoodExtentsSpanTheInstallationFromItsBottomToItsTop) {
  struct Case {
    const char* cls;
    const char* product;
    const char* family;
    const char* dialog;
    double x, y, bottom;  // expected length, width, bottom below the top (height and cover boards)
  };
  const Case cases[] = {
      {"OTP", "HMW-2000", "HMW-*",
       "L=2000;W=1000;H=550;CPH=0;LOG=1;TYP=2;XYI=300;DI=200;LI=800;W2=1;W4=1;W1=1;W3=1;CP2=0;CP4=0;CP1=0;CP3=0;",
       2000, 1000, 550},
      {"OTP", "HMI-3000", "HMI-*",
       "L=3000;W=1500;H=300;CPH=400;LOG=1;W2=1;W4=1;W1=1;W3=1;CP2=1;CP4=0;CP1=0;CP3=0;", 3000, 1500, 700},
      // A cover board height without a board counts for nothing, as in the dialog's height rule.
      {"OTP", "HMW-1500", "HMW-*", "L=1500;W=1000;H=550;CPH=300;LOG=1;CP2=0;CP4=0;CP1=0;CP3=0;", 1500, 1000, 550},
      {"OTP", "HMK-1600", "HMK-*", "L=1600;W=1000;H=450;CPH=200;LOG=0;TYP=5;CP4=1;", 1600, 1000, 650},
      {"OTP", "VCM-2400", "VCM-*", "L=2400;W=1200;H=350;CPH=250;LOG=1;CP1=1;CP3=1;", 2400, 1200, 600},
      {"OTP", "VCK-1200", "VCK-*", "L=1200;W=1200;H=350;CPH=0;TYP=5;", 1200, 1200, 350},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.product);
    Model model(sample.db(), c.cls, c.product, c.family);
    ASSERT_NE(model.get(), nullptr);
    model.Set(c.dialog);
    model.Set("cat=0");
    Extents e;
    ASSERT_GT(model.Build(&e), 0);
    EXPECT_NEAR(e.size(0), c.x, 0.5);
    EXPECT_NEAR(e.size(1), c.y, 0.5);
    EXPECT_NEAR(e.lo[2], -c.bottom, 0.5);
    EXPECT_NEAR(e.hi[2], 0, 0.5);  // the origin is the installation's top
  }
}

// The devices of a ventilated ceiling hang from its face: the module's body
// spans the inner height below the top, its cover boards hang below the face.
TEST_F(DataSampleModels, VentilatedCeilingFaceIsTheInnerHeightBelowTheTop) {
  const struct {
    const char* product;
    const char* family;
    const char* dialog;
  } cases[] = {{"VCM-2400", "VCM-*", "L=2400;W=1200;H=350;CPH=250;CP1=1;CP2=1;CP3=1;CP4=1;"},
               {"VCK-1200", "VCK-*", "L=1200;W=1200;H=350;CPH=250;TYP=5;CP2=1;"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    Model boards(sample.db(), "OTP", c.product, c.family), body(sample.db(), "OTP", c.product, c.family);
    boards.Set(c.dialog);
    body.Set(c.dialog);
    body.Set("CPH=0;cat=0");
    boards.Set("cat=0");
    Extents withBoards, bodyOnly;
    ASSERT_GT(boards.Build(&withBoards, true), 0);
    ASSERT_GT(body.Build(&bodyOnly, true), 0);
    EXPECT_NEAR(bodyOnly.lo[2], -350, 0.5);
    EXPECT_NEAR(bodyOnly.hi[2], 0, 0.5);
    EXPECT_NEAR(withBoards.lo[2], -600, 0.5);
  }
}

// What a placed device or light keeps (its faces) is centred on the block's
// origin in plan, so that a device's label (half its depth beside the
// insertion point) stands clear of it and a light's (at the insertion point)
// stands on its middle; a ceiling panel's face lies at the origin's height.
TEST_F(DataSampleModels, DeviceAndLightModelsAreCentredOnTheirOrigin) {
  const struct {
    const char* cls;
    const char* product;
    const char* family;
    bool faceAtOrigin;
  } cases[] = {{"ASD", "Arvena Lux 1 1200", "ARVENA LUX *", true},
               {"AED", "ECP-600", "ECP-*", true},
               {"AED", "EXA-134", "EXA-*", false},
               {"ASD", "DUH-200", "DUH-*", true},
               {"AED", "QTS-8+UV", "QTS-*", true},
               {"110", "LHP-900", "LHP-*", false},
               {"110", "LCR-600", "LCR-*", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.product);
    Model model(sample.db(), c.cls, c.product, c.family);
    ASSERT_NE(model.get(), nullptr);
    model.Set("cat=0");
    Extents e;
    ASSERT_GT(model.Build(&e, true), 0);
    EXPECT_NEAR(e.lo[0] + e.hi[0], 0, 0.5);
    EXPECT_NEAR(e.lo[1] + e.hi[1], 0, 0.5);
    if (c.faceAtOrigin) EXPECT_NEAR(e.lo[2], 0, 0.5);
  }
}

TEST_F(DataSampleModels, WallHoodBrandsItsFrontWithATexture) {
  Model model(sample.db(), "OTP", "HMW-1500", "HMW-*");
  ASSERT_NE(model.get(), nullptr);
  int textured = 0;
  for (int i = 0; i < sv_material_count(model.get()); ++i) {
    sv_material m;
    ASSERT_EQ(sv_material_at(model.get(), i, &m), 0);
    if (m.texture) ++textured;
  }
  EXPECT_GE(textured, 1);
}

}  // namespace
