// The installed sample through the plug-in's own product lists and model
// preview: hoods and lights are offered for both installation kinds, excluded
// products stay out, and every offered product's model builds and draws.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DrawModel.h"
#include "ModelHandles.h"
#include "NodeListGetData.h"
#include "SampleDb.h"

#include <acad/acutPrint.h>

using namespace datatest;

namespace {

// One product list of the sample, freed at the end.
struct Offer {
  // GetList fills the rows and combo items, and only the destructor releases them, so an Offer
  // must outlive every read of rows, as it does in the draw loop below.
  NodeListData* rows = nullptr;
  ComboListData* items = nullptr;
  float selection = 0;
  Offer(xvdb db, int kind, int hoodType, const char* airflow = "") {
    // A nonzero result from GetList is recorded as a failure, and the test carries on with
    // whatever the lists hold.
    EXPECT_EQ(GetList(db, kind, hoodType, airflow, &rows, &items, &selection), 0);
  }
  ~Offer() {
    FreeNodeListData(&rows);
    FreeComboListData(&items);
  }
  int Count() const { return CountNodeListData(rows); }
  std::set<std::string> Ids() const {
    std::set<std::string> ids;
    // Ids collects into a set, so an id listed twice counts once there, while Count still counts
    // both rows.
    for (int i = 0; i < Count(); ++i) ids.insert(rows[i].ObjectId);
    return ids;
  }
};

class SampleProductLists : public testing::Test {
 protected:
  // Each test stops here before GetList or DrawModel is handed a database that failed to open.
  void SetUp() override { ASSERT_TRUE(sample.ok()); }
  Database sample{"Kerlo_17a.zvd"};
};

}  // namespace

TEST_F(SampleProductLists, HoodsAndLightsForBothInstallationKinds) {
  // Each of the four pairs of kind and hood type must offer at least one product, and the streamed
  // pair names the one that failed.
  for (int kind : {PRODUCT_KIND_HOOD, PRODUCT_KIND_LIGHT})
    for (int hoodType : {1, 2}) {
      Offer offer(sample.db(), kind, hoodType);
      EXPECT_GT(offer.Count(), 0) << kind << "/" << hoodType;
    }
  // Both kinds of hood offer K products and others.
  for (int hoodType : {1, 2}) {
    Offer hoods(sample.db(), PRODUCT_KIND_HOOD, hoodType);
    int k = 0;
    // An id counts when it holds 'K' anywhere. The two checks ask for at least one such id and at
    // least one without: 3 K ids among 10 rows pass, while 0 or 10 fail.
    for (const std::string& id : hoods.Ids()) k += id.find('K') != std::string::npos;
    EXPECT_GT(k, 0) << hoodType;
    EXPECT_LT(k, hoods.Count()) << hoodType;
  }
}

TEST_F(SampleProductLists, ExcludedProductsStayOut) {
  // The temporary Offer lives to the end of the statement, so Ids has copied the strings before
  // the destructor frees the rows.
  std::set<std::string> hoods = Offer(sample.db(), PRODUCT_KIND_HOOD, 1).Ids();
  for (const char* id : {"HMW-3000", "HMX-2000", "HMS-1000"}) EXPECT_EQ(hoods.count(id), 0u) << id;
  for (const char* id : {"HMW-1000", "HMW-2500", "HMI-1500", "HMK-1200", "HMU-2500"})
    EXPECT_EQ(hoods.count(id), 1u) << id;
  // Hood type 2 offers products of its own and leaves out a hood that type 1 offers.
  std::set<std::string> ceilings = Offer(sample.db(), PRODUCT_KIND_HOOD, 2).Ids();
  for (const char* id : {"VCM-1200", "VCE-2400", "VCK-2400"}) EXPECT_EQ(ceilings.count(id), 1u) << id;
  EXPECT_EQ(ceilings.count("HMW-1000"), 0u);
  EXPECT_EQ(Offer(sample.db(), PRODUCT_KIND_SUPPLY, 1).Ids().count("CDR-315"), 0u);
  EXPECT_EQ(Offer(sample.db(), PRODUCT_KIND_EXTRACT, 1).Ids().count("EDX-160"), 0u);
}

TEST_F(SampleProductLists, EveryOfferedProductsModelBuildsAndDraws) {
  // The transcript is emptied first, so the check at the end sees only what this test's draws
  // printed.
  acstubClearTranscript();
  int drawn = 0;
  for (int kind : {PRODUCT_KIND_HOOD, PRODUCT_KIND_LIGHT, PRODUCT_KIND_SUPPLY, PRODUCT_KIND_EXTRACT})
    for (int hoodType : {1, 2}) {
      Offer offer(sample.db(), kind, hoodType);
      for (int i = 0; i < offer.Count(); ++i) {
        const NodeListData& row = offer.rows[i];
        // As the insertion asks for it: the face model.
        GeometryModel faces;
        // Builds the face model into faces with no device context; a negative result or an empty
        // model fails for the named product.
        EXPECT_GE(DrawModel(nullptr, nullptr, nullptr, faces.Get(), sample.db(), row.ObjectId, row.ClassId,
                            row.FamilyId, row.ClassId, nullptr, 0, 0, MODEL_PICTURE_FACES, true,
                            MODEL_VIEW_DEFAULT, 1.0, 0, 0),
                  0)
            << row.ObjectId;
        EXPECT_GT(faces.Get()->count, 0) << row.ObjectId;
        // As the dialogs' previews draw it.
        HDC dc = CreateCompatibleDC(nullptr);
        // A 160 by 100, 32-bit bitmap selected into a memory DC gives the preview a surface the
        // same size as the width and height passed below.
        HBITMAP bitmap = CreateBitmap(160, 100, 1, 32, nullptr);
        HGDIOBJ old = SelectObject(dc, bitmap);
        EXPECT_GE(DrawModel(nullptr, dc, nullptr, nullptr, sample.db(), row.ObjectId, row.ClassId, row.FamilyId,
                            row.ClassId, "L=2000;W=1000;H=550;", 160, 100, MODEL_PICTURE_PREVIEW, false,
                            MODEL_VIEW_DEFAULT, 0.9, 0, 0),
                  0)
            << row.ObjectId;
        // The old object goes back into the DC before the bitmap is deleted, because a bitmap
        // still selected into a DC should not be deleted.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
        ++drawn;
      }
    }
  // Requiring over 100 draws across the eight lists keeps the test from passing on near-empty
  // lists.
  EXPECT_GT(drawn, 100);
  char transcript[256] = "";
  // Any text the draws printed fails the test and is shown in the message, cut to the buffer's 256
  // bytes.
  EXPECT_EQ(acstubTranscript(transcript, sizeof transcript), 0u) << transcript;
  // Once every faces model has gone out of scope, both counts must be back at zero.
  EXPECT_EQ(SculvoModel::HeldCount(), 0);
  EXPECT_EQ(Renderer::HeldCount(), 0);
}
