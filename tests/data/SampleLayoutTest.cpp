// The installed sample database through the record-database library: header,
// dictionary, walk order and every attribute's documented layout (element
// size, maximum count, terminated texts).
#include <gtest/gtest.h>

#include <string.h>

#include <map>
#include <string>

#include "SampleDb.h"

using namespace datatest;

namespace {

// elementSize is in bytes. Text attributes are one-byte elements whose count includes the
// terminating zero.
struct Documented {
  int elementSize;
  int maxCount;  // -1: no reader limit
  bool text;
};

// Element sizes and the counts the readers' buffers hold.
const std::map<uint16_t, Documented> kLayouts = {
    {1049, {2, 1, false}},    {1102, {2, 80, false}},   {1110, {2, 30, false}},
    {1150, {2, 1, false}},    {1302, {4, 1, false}},    {1604, {30, -1, false}},
    {1649, {20, 1, false}},   {1650, {22, 1, false}},   {1651, {8, 1, false}},
    {1652, {12, 20, false}},  {1653, {16, 60, false}},  {1654, {8, 1, false}},
    {1655, {12, 10, false}},  {1657, {8, 20, false}},   {1658, {16, 1, false}},
    {1659, {8, 10, false}},   {1660, {14, 30, false}},  {1661, {18, 20, false}},
    {1662, {18, 20, false}},  {1666, {12, 20, false}},  {1670, {2, 2, false}},
    {1671, {4, 2, false}},    {1501, {1, -1, true}},    {1503, {1, 99, true}},
    {1505, {1, 32, true}},    {1507, {1, 1024, true}},  {1511, {1, 200, true}},
    {1513, {1, 80, true}},    {1514, {1, 80, true}},    {1525, {1, 31, true}},
    {1529, {1, 512, true}},   {1550, {1, 256, true}},   {1562, {1, 80, true}},
    {1669, {1, 31, true}},    {8529, {1, -1, true}},    {9501, {1, -1, true}},
    {9502, {1, -1, true}},    {9551, {1, -1, true}},    {9552, {1, -1, true}},
    {8502, {1, -1, true}},
};

class DataSampleLayout : public testing::Test {
 protected:
  // Each test opens its own copy and asserts ok() before use, except the dictionary test, which
  // never touches the sample.
  Database sample{"Kerlo_17a.zvd"};
};

TEST_F(DataSampleLayout, HeaderNamesTheVendorExactlyAndAnAnsiCharset) {
  ASSERT_TRUE(sample.ok());
  char vendor[128];
  memset(vendor, 0, sizeof vendor);
  int16_t count = 0;
  // xvfindatt returns null when the attribute is missing, so the comparisons below only run on
  // found values.
  ASSERT_NE(xvfindatt(sample.db(), "000", "FILEHEADER", 1503, &count, vendor, sizeof vendor), nullptr);
  // An exact match, so a trailing blank or a different case fails.
  EXPECT_STREQ(vendor, "Kerlo");
  int16_t charset = -1;
  ASSERT_NE(xvfindatt(sample.db(), "000", "FILEHEADER", 1049, &count, &charset, 2), nullptr);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(charset, 2);
}

TEST_F(DataSampleLayout, DictionaryGivesEveryClassItsSymbol) {
  wlxdb dictionary = wlx_opendatabase(BinPath("Tarnzvd.wlx").c_str(), 1, 0);
  ASSERT_EQ(dictionary & WLX_FAILED, 0u);
  const std::map<std::string, std::string> expected = {
      {"000", "dFileHeader"}, {"110", "dLightType"},  {"AED", "dExtractType"},
      {"AEX", "dExhaustType"}, {"AOD", "dOutdoorType"}, {"ASD", "dSupplyType"},
      {"CCB", "dChilledBeamType"}, {"OTP", "dHoodType"}, {"SVD", "dModelType"}};
  for (const auto& e : expected) {
    char symbol[WLX_SYMBOL_LEN + 1] = {0};
    EXPECT_EQ(wlx_classIDtosymbol(dictionary, e.first.c_str(), symbol), XV_OK) << e.first;
    EXPECT_EQ(std::string(symbol), e.second);
  }
  wlx_releasedatabase(dictionary);
}

TEST_F(DataSampleLayout, WalkGoesThroughEveryRecordInKeyOrder) {
  ASSERT_TRUE(sample.ok());
  std::vector<Key> keys = WalkKeys(sample.db());
  // The per-class counts below add up to this: 1 + 17 + 35 + 119 + 34 + 16 = 222.
  ASSERT_EQ(keys.size(), 222u);
  EXPECT_EQ(keys.front().classId, "000");
  std::map<std::string, int> perClass;
  for (size_t i = 0; i < keys.size(); ++i) {
    ++perClass[keys[i].classId];
    if (i > 0) {
      // Strictly increasing raw keys mean the walk has no duplicates and follows key order.
      EXPECT_LT(keys[i - 1].raw, keys[i].raw) << keys[i].objectId;
    }
  }
  EXPECT_EQ(perClass, (std::map<std::string, int>{
                          {"000", 1}, {"110", 17}, {"AED", 35}, {"ASD", 119}, {"OTP", 34}, {"SVD", 16}}));
}

TEST_F(DataSampleLayout, EveryAttributeHasItsDocumentedLayout) {
  ASSERT_TRUE(sample.ok());
  int checked = 0;
  for (const Key& key : WalkKeys(sample.db())) {
    Record rec(sample.db(), key.classId.c_str(), key.objectId.c_str());
    ASSERT_TRUE(rec) << key.objectId;
    for (const auto& entry : kLayouts) {
      Attribute a = Copy(sample.db(), rec.get(), entry.first);
      if (!a.present) continue;
      ++checked;
      const Documented& doc = entry.second;
      SCOPED_TRACE(key.classId + ":" + key.objectId + " attribute " + std::to_string(entry.first));
      EXPECT_EQ(a.elementSize, doc.elementSize);
      EXPECT_GE(a.count, 1);
      // A maxCount of -1 has no limit. The vendor text on the file header record is also exempt
      // from its limit.
      if (doc.maxCount >= 0 && !(key.classId == "000" && entry.first == 1503)) {
        EXPECT_LE(a.count, doc.maxCount);
      }
      if (doc.text) {
        ASSERT_FALSE(a.bytes.empty());
        EXPECT_EQ(a.bytes.back(), 0);
        // A terminator only at the end: e.g. the text "abc" is stored as 4 bytes with count 4, and
        // an embedded zero would make strlen + 1 smaller than count.
        EXPECT_EQ(strlen(reinterpret_cast<const char*>(a.bytes.data())) + 1, size_t(a.count));
      }
    }
  }
  // Guards against Copy finding nothing, which would let every check above pass unseen.
  EXPECT_GT(checked, 1500);
}

// Only SVD records carry a block, each longer than 20 bytes; every other record has length 0.
TEST_F(DataSampleLayout, ModelRecordsCarryABlockAndNothingElseIsNeeded) {
  ASSERT_TRUE(sample.ok());
  int models = 0;
  for (const Key& key : WalkKeys(sample.db())) {
    Record rec(sample.db(), key.classId.c_str(), key.objectId.c_str());
    uint32_t length = xvgetahmlen(sample.db(), rec.get());
    if (key.classId == "SVD") {
      ++models;
      EXPECT_GT(length, 20u) << key.objectId;
    } else {
      EXPECT_EQ(length, 0u) << key.objectId;
    }
  }
  EXPECT_EQ(models, 16);
}

}  // namespace
