// Every offered product's model builds from the installed sample through the
// model library: found by the product's or its family's model id, read,
// given the product's parameters, recomputed and turned into a picture. Hood
// models keep their extents to the hood's size (the information summary reads
// them) and grow by the cover-board height.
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

bool IsPoint(int code) {
  return code == FK_POLY_FIRST || code == FK_POLY_NEXT || code == FK_POLY_LAST || code == FK_ELLIPSE ||
         code == FK_CIRCLE || code == FK_FACE_FIRST || code == FK_FACE_NEXT || code == FK_FACE_LAST3;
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

  // Recomputes and builds the picture; the number of items.
  int Build(Extents* extents) {
    sv_update(model_);
    fk_model picture = {};
    fk_model_init(&picture);
    int n = sv_create_pic(model_, &picture);
    for (int i = 0; extents && i < picture.count; ++i) {
      const fk_model_item& it = picture.items[i];
      if (!IsPoint(it.code)) continue;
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

TEST_F(DataSampleModels, HoodExtentsAreTheHoodsSizePlusCoverBoards) {
  struct Case {
    const char* cls;
    const char* product;
    const char* family;
    const char* dialog;
    double x, y, h, cph;  // expected length, width, height below the top, cover boards above
  };
  const Case cases[] = {
      {"OTP", "HMW-2000", "HMW-*",
       "L=2000;W=1000;H=550;CPH=0;LOG=1;TYP=2;XYI=300;DI=200;LI=800;W2=1;W4=1;W1=1;W3=1;CP2=0;CP4=0;CP1=0;CP3=0;",
       2000, 1000, 550, 0},
      {"OTP", "HMI-3000", "HMI-*",
       "L=3000;W=1500;H=300;CPH=400;LOG=1;W2=1;W4=1;W1=1;W3=1;CP2=1;CP4=0;CP1=0;CP3=0;", 3000, 1500, 300,
       400},
      {"OTP", "HMK-1600", "HMK-*", "L=1600;W=1000;H=450;CPH=0;LOG=0;TYP=5;XYI=0;DI=0;LI=0;", 1600, 1000, 450, 0},
      {"OTP", "VCM-2400", "VCM-*", "L=2400;W=1200;H=350;CPH=250;LOG=1;CP1=1;CP3=1;", 2400, 1200, 350, 250},
      {"OTP", "VCK-1200", "VCK-*", "L=1200;W=1200;H=350;CPH=0;TYP=5;", 1200, 1200, 350, 0},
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
    EXPECT_NEAR(e.lo[2], -c.h, 0.5);   // the origin is the hood's top
    EXPECT_NEAR(e.hi[2], c.cph, 0.5);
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
