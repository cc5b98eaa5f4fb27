// What the product dialogs will offer from the installed sample: every kind
// for both hood types, excluded products left out, K products, the airflow
// filter, and the calculation library's member lists, codes and shapes of
// every offered product.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <set>
#include <string>

#include "ProductLists.h"
#include "SampleDb.h"
#include "vntds.h"
#include "zvca_basic.h"
#include "zvdcore.h"
#include "zvdf.h"
#include "zvfm.h"

using namespace datatest;

namespace {

class DataSampleLists : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(sample.ok());
  }
  // The union over hood types 1 and 2; the set merges a product offered for both.
  std::set<std::string> Offered(int kind) {
    std::set<std::string> ids;
    for (int hoodType : {1, 2})
      for (const Row& row : ListProducts(sample.db(), kind, hoodType)) ids.insert(row.memberId);
    return ids;
  }
  Database sample{"Kerlo_17a.zvd"};
};

TEST_F(DataSampleLists, EveryKindIsOfferedForBothHoodTypes) {
  for (int kind : {1, 2, 4, 8})
    for (int hoodType : {1, 2})
      EXPECT_FALSE(ListProducts(sample.db(), kind, hoodType).empty()) << kind << "/" << hoodType;
  // Kind 3 is not one of the four kinds and lists nothing.
  EXPECT_TRUE(ListProducts(sample.db(), 3, 1).empty());
}

TEST_F(DataSampleLists, ExcludedProductsStayOut) {
  std::set<std::string> hoods = Offered(8);
  // Excluded ids are checked next to a sibling that stays offered, so an empty list cannot pass.
  for (const char* id : {"HMW-3000", "HMX-2000", "HMS-1000"}) EXPECT_EQ(hoods.count(id), 0u) << id;
  EXPECT_EQ(hoods.count("HMW-2500"), 1u);
  EXPECT_EQ(Offered(1).count("CDR-315"), 0u);
  EXPECT_EQ(Offered(1).count("CDR-250"), 1u);
  EXPECT_EQ(Offered(2).count("EDX-160"), 0u);
}

TEST_F(DataSampleLists, BothHoodTypesOfferKAndOtherProducts) {
  for (int hoodType : {1, 2}) {
    int k = 0, other = 0;
    for (const Row& row : ListProducts(sample.db(), 8, hoodType))
      (row.memberId.find('K') != std::string::npos ? k : other)++;
    EXPECT_GT(k, 0) << hoodType;
    EXPECT_GT(other, 0) << hoodType;
  }
}

TEST_F(DataSampleLists, AirflowFilterKeepsDevicesThatTakeTheAirflow) {
  for (int kind : {1, 2}) {
    for (int hoodType : {1, 2}) {
      std::vector<Row> rows = ListProducts(sample.db(), kind, hoodType, 120.0f);
      EXPECT_FALSE(rows.empty()) << kind << "/" << hoodType;
      for (const Row& row : rows) {
        Record rec(sample.db(), row.classId.c_str(), row.memberId.c_str());
        float limits[4];
        ASSERT_TRUE(AirflowLimits(sample.db(), rec.get(), limits));
        // The airflow must lie within the device's limits, edges included: limits[0] at most 120
        // and limits[1] at least 120.
        EXPECT_LE(limits[0], 120.0f);
        EXPECT_GE(limits[1], 120.0f);
      }
      // 5000 lies beyond every device's range, so the filter leaves nothing.
      EXPECT_TRUE(ListProducts(sample.db(), kind, hoodType, 5000.0f).empty()) << kind << "/" << hoodType;
    }
  }
}

TEST_F(DataSampleLists, MemberListsHoldEveryNamedMemberWithSizeShapeAndInstallation) {
  for (const Key& key : WalkKeys(sample.db())) {
    Record fam(sample.db(), key.classId.c_str(), key.objectId.c_str());
    std::vector<int16_t> kind = Shorts(sample.db(), fam.get(), 1150);
    // Only families whose attribute 1150 holds exactly one value, 2, are checked.
    if (kind.size() != 1 || kind[0] != 2) continue;
    SCOPED_TRACE(key.classId + ":" + key.objectId);
    std::vector<std::string> named = MemberIds(sample.db(), fam.get());
    zvfm_list list;
    zvfm_init(&list);
    // The library's member count must equal the number of ids the family names, in the same order.
    ASSERT_EQ(zvfm_read(&list, sample.db(), key.classId.c_str(), key.objectId.c_str()), int(named.size()));
    bool device = key.classId == "ASD" || key.classId == "AED";
    for (int i = 0; i < int(named.size()); ++i) {
      zvfm_item item;
      ASSERT_EQ(zvfm_get(&list, i, &item), 0);
      // Only the first named[i].size() characters are compared, so whatever follows the id in the
      // field is not checked.
      EXPECT_EQ(std::string(item.objectId, named[i].size()), named[i]);
      EXPECT_GE(item.shapeDataCount, 1);
      // The first shape value must lie within 101..192.
      EXPECT_GE(item.shapeData[0], 101);
      EXPECT_LE(item.shapeData[0], 192);
      EXPECT_NE(item.installation[0], '\0');
      // A duct size is required only for ASD and AED devices.
      if (device) {
        EXPECT_GT(item.ductSize.width, 0) << named[i];
      }
    }
    zvfm_release(&list);
  }
}

TEST_F(DataSampleLists, ProductCodesAndShapeDataOfEveryOfferedProduct) {
  for (int kind : {1, 2, 4, 8}) {
    for (int hoodType : {1, 2}) {
      for (const Row& row : ListProducts(sample.db(), kind, hoodType)) {
        SCOPED_TRACE(row.classId + ":" + row.memberId);
        Record rec(sample.db(), row.classId.c_str(), row.memberId.c_str());
        char code[41] = {0};
        zvdf_copyproductcode(sample.db(), rec.get(), code, sizeof code);
        // The product code must equal text attribute 1562, and attribute 1505 must hold the same
        // text.
        EXPECT_EQ(std::string(code), Text(sample.db(), rec.get(), 1562));
        EXPECT_EQ(Text(sample.db(), rec.get(), 1505), Text(sample.db(), rec.get(), 1562));
        vntds duct;
        short ductResult = zvdf_load_ductsize(sample.db(), rec.get(), &duct);
        // A duct size must load only for kinds 1 and 2; hoods and the other kinds may lack one.
        if (kind <= 2) {
          EXPECT_EQ(ductResult, 0);
        }
        // The buffer holds 50 values while 30 is passed as the limit.
        short values[50] = {0};
        short n = zvdf_load_shapedata(sample.db(), rec.get(), &duct, values, 30);
        EXPECT_GE(n, 1);
      }
    }
  }
}

TEST_F(DataSampleLists, NozzleBoxShapesAreNormalisedForTheirDrawing) {
  Record rec(sample.db(), "ASD", "LVN-160");
  vntds duct;
  ASSERT_EQ(zvdf_load_ductsize(sample.db(), rec.get(), &duct), 0);
  short values[50] = {0};
  // This nozzle box yields 10 shape values, the first being 118.
  EXPECT_EQ(zvdf_load_shapedata(sample.db(), rec.get(), &duct, values, 30), 10);
  EXPECT_EQ(values[0], 118);
}

// The A-weighted level of the sound rows runs from about 15 dB at the low end of
// each device's range to about 45 dB at the high end.
TEST_F(DataSampleLists, SoundRowsSpanQuietToLoud) {
  int devices = 0;
  for (const Key& key : WalkKeys(sample.db())) {
    if (key.classId != "ASD" && key.classId != "AED") continue;
    Record rec(sample.db(), key.classId.c_str(), key.objectId.c_str());
    Attribute rows = Copy(sample.db(), rec.get(), 1653);
    if (!rows.present) continue;
    ++devices;
    ASSERT_EQ(rows.elementSize, 16);
    // Sentinels that the first row always replaces.
    float low = 1e9f, high = -1e9f;
    for (int r = 0; r < rows.count; ++r) {
      float lw[8];
      // Each 16-byte row keeps eight one-byte levels at bytes 8..15; for example row 2 reads bytes
      // 40..47.
      for (int b = 0; b < 8; ++b) lw[b] = rows.bytes[size_t(16 * r + 8 + b)];
      float level = zvca_LpA(lw);
      low = fminf(low, level);
      high = fmaxf(high, level);
    }
    // The quietest row must fall within 12.5..17.5 dB and the loudest within 42.5..47.5 dB.
    EXPECT_NEAR(low, 15.0f, 2.5f) << key.objectId;
    EXPECT_NEAR(high, 45.0f, 2.5f) << key.objectId;
  }
  // 111 devices in all must have sound rows.
  EXPECT_EQ(devices, 85 + 26);
}

}  // namespace
