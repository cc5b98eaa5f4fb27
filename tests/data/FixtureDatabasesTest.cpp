// The companion fixture databases as installed in bin/fixtures: each holds the
// case it is made for, seen through the record-database, calculation and model
// libraries.
#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>

#include "ProductLists.h"
#include "SampleDb.h"
#include "Sculvo640.h"
#include "vntds.h"
#include "zvdcore.h"
#include "zvdf.h"
#include "zvfm.h"

using namespace datatest;

namespace {

std::string Vendor(xvdb db) {
  char vendor[128];
  memset(vendor, 0, sizeof vendor);
  int16_t count = 0;
  if (!xvfindatt(db, "000", "FILEHEADER", 1503, &count, vendor, sizeof vendor)) return "<none>";
  return vendor;
}

// -1 means the attribute is absent, which keeps it apart from any value that is stored.
int Charset(xvdb db) {
  int16_t value = -1, count = 0;
  if (!xvfindatt(db, "000", "FILEHEADER", 1049, &count, &value, 2)) return -1;
  return value;
}

// Each fixture differs from the sample's exact "Kerlo" and 2 in just one of vendor or charset,
// e.g. a lower-case or blank-padded vendor. The list of kind 8 for hood type 1 must still be
// non-empty for every one of them.
TEST(DataFixtureDatabases, HeaderVariantsBreakTheVendorCheckOrTheCharset) {
  struct Case {
    const char* file;
    const char* vendor;
    int charset;
  };
  const Case cases[] = {
      {"fixtures\\hdr-vendor-lower.zvd", "kerlo", 2}, {"fixtures\\hdr-vendor-blank.zvd", "Kerlo ", 2},
      {"fixtures\\hdr-vendor-missing.zvd", "<none>", 2}, {"fixtures\\hdr-charset-utf8.zvd", "Kerlo", 1},
      {"fixtures\\hdr-charset-5.zvd", "Kerlo", 5},      {"fixtures\\hdr-charset-missing.zvd", "Kerlo", -1},
  };
  for (const Case& c : cases) {
    Database fixture(c.file);
    ASSERT_TRUE(fixture.ok()) << c.file;
    EXPECT_EQ(Vendor(fixture.db()), c.vendor) << c.file;
    EXPECT_EQ(Charset(fixture.db()), c.charset) << c.file;
    EXPECT_FALSE(ListProducts(fixture.db(), 8, 1).empty()) << c.file;
  }
}

TEST(DataFixtureDatabases, FamilyBehindTheThousandAndFirstRecordIsNeverListed) {
  Database fixture("fixtures\\walk-1001.zvd");
  ASSERT_TRUE(fixture.ok());
  std::vector<Key> keys = WalkKeys(fixture.db());
  // More than 1003 keys guarantees that indexes 1000 and 1002 exist.
  ASSERT_GT(keys.size(), 1003u);
  EXPECT_EQ(keys[1000].objectId, "HMY-*");
  EXPECT_EQ(keys[1002].objectId, "HMZ-*");
  std::set<std::string> families;
  for (const Row& row : ListProducts(fixture.db(), 8, 1)) families.insert(row.familyId);
  // HMZ-* lies in the walk beyond the first 1001 records and must be missing from the families
  // that are listed.
  EXPECT_EQ(families, (std::set<std::string>{"HMA-*", "HMY-*"}));
}

// The core is initialised before any member list is read.
TEST(DataFixtureDatabases, MemberListKinds) {
  zvdcore_init(0, nullptr, "");
  Database fixture("fixtures\\member-lists.zvd");
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* family;
    int members;
  };
  const Case cases[] = {{"X0-NOKIND", 1}, {"X0-KIND0", 1}, {"X1-*-200", 3}, {"X3-KIND3", 1},
                        {"XN-NEGATIVE", 0}, {"X2-*", 2}};
  for (const Case& c : cases) {
    // A fresh list for each case, released after the read, so that no case sees members left from
    // an earlier one.
    zvfm_list list;
    zvfm_init(&list);
    EXPECT_EQ(zvfm_read(&list, fixture.db(), "ASD", c.family), c.members) << c.family;
    zvfm_release(&list);
  }
}

// The stored counts 21, 61 and 11 are each one more than the reader limits 20, 60 and 10 in
// SampleLayoutTest's kLayouts.
TEST(DataFixtureDatabases, OverlongArraysAreStoredWholeAndCutByTheReaders) {
  Database fixture("fixtures\\overlong-arrays.zvd");
  ASSERT_TRUE(fixture.ok());
  Record rec(fixture.db(), "ASD", "OL-DAMPER");
  ASSERT_TRUE(rec);
  EXPECT_EQ(Copy(fixture.db(), rec.get(), 1652).count, 21);
  EXPECT_EQ(Copy(fixture.db(), rec.get(), 1653).count, 61);
  EXPECT_EQ(Copy(fixture.db(), rec.get(), 1659).count, 11);
  unsigned char curves[20 * 12];
  int16_t count = 0;
  // With a buffer of exactly 20 elements of 12 bytes, the reported count is cut to 20 rather than
  // the 21 that are stored.
  xvcopyatt(fixture.db(), rec.get(), 1652, &count, curves, sizeof curves);
  EXPECT_EQ(count, 20);
}

TEST(DataFixtureDatabases, OldAndMissingDuctRecords) {
  zvdcore_init(0, nullptr, "");
  Database fixture("fixtures\\duct-variants.zvd");
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* id;
    short result;
    short width;
  };
  // All three cases expect the result -1. The two old-layout records still yield width 160, while
  // the record that has neither layout yields 0.
  const Case cases[] = {{"DV-1649", -1, 160}, {"DV-1102", -1, 160}, {"DV-NONE", -1, 0}};
  for (const Case& c : cases) {
    Record rec(fixture.db(), "ASD", c.id);
    ASSERT_TRUE(rec) << c.id;
    vntds duct;
    EXPECT_EQ(zvdf_load_ductsize(fixture.db(), rec.get(), &duct), c.result) << c.id;
    EXPECT_EQ(duct.width, c.width) << c.id;
  }
}

TEST(DataFixtureDatabases, CalculationOnlyClassesStoreStaticPressures) {
  Database fixture("fixtures\\calc-classes.zvd");
  ASSERT_TRUE(fixture.ok());
  for (const char* cls : {"AEX", "AOD", "CCB", "110"}) {
    // An empty object id with XV_FIND_GE finds the first record at or after the class. The class
    // id check below makes sure this record belongs to cls and not to a later class.
    xvrec first = xvfindrec(fixture.db(), cls, "", XV_FIND_GE);
    Record rec(first);
    ASSERT_TRUE(rec) << cls;
    char classId[4] = {0};
    xvgetID(fixture.db(), rec.get(), classId, nullptr);
    EXPECT_STREQ(classId, cls);
    std::vector<int16_t> duct = Shorts(fixture.db(), rec.get(), 1650);
    ASSERT_FALSE(duct.empty()) << cls;
    // The first short of attribute 1650 must be below 100, and attribute 1653 must hold at least
    // two rows.
    EXPECT_LT(duct[0], 100) << cls;
    EXPECT_GE(Copy(fixture.db(), rec.get(), 1653).count, 2) << cls;
  }
}

// Four failures: a model record without a block (length 0), a block that does not parse (null
// model), a product whose model id names no SVD record, and a product and family that both lack a
// model id (empty text).
TEST(DataFixtureDatabases, ModelFaults) {
  Database fixture("fixtures\\model-errors.zvd");
  ASSERT_TRUE(fixture.ok());
  Record noBlock(fixture.db(), "SVD", "SV-NO-BLOCK");
  ASSERT_TRUE(noBlock);
  EXPECT_EQ(xvgetahmlen(fixture.db(), noBlock.get()), 0u);
  Record bad(fixture.db(), "SVD", "SV-BAD-BLOCK");
  uint32_t length = 0;
  xvahm block = xvgetahm(fixture.db(), bad.get(), &length);
  ASSERT_NE(block, nullptr);
  int16_t status = 0;
  EXPECT_EQ(sv_read_streambuf(0, block, length, &status), nullptr);
  // The block is released even though reading it failed.
  xvreleaseahm(block);
  Record missing(fixture.db(), "OTP", "ME-MISSING");
  EXPECT_FALSE(Record(fixture.db(), "SVD", Text(fixture.db(), missing.get(), 1525).c_str()));
  Record none(fixture.db(), "OTP", "ME-NOMODEL");
  Record family(fixture.db(), "OTP", "ME-*");
  EXPECT_EQ(Text(fixture.db(), none.get(), 1525) + Text(fixture.db(), family.get(), 1525), "");
}

TEST(DataFixtureDatabases, SilencerDictionaryRenamesTheSupplyClass) {
  // A handle carrying the WLX_FAILED bit means the open failed.
  wlxdb dictionary = wlx_opendatabase(BinPath("fixtures\\Tarnzvd-silencer.wlx").c_str(), 1, 0);
  ASSERT_EQ(dictionary & WLX_FAILED, 0u);
  char symbol[WLX_SYMBOL_LEN + 1] = {0};
  // Unlike the sample dictionary, which maps ASD to dSupplyType, this one renames it, while AED
  // keeps dExtractType.
  EXPECT_EQ(wlx_classIDtosymbol(dictionary, "ASD", symbol), XV_OK);
  EXPECT_STREQ(symbol, "dSilencerType");
  EXPECT_EQ(wlx_classIDtosymbol(dictionary, "AED", symbol), XV_OK);
  EXPECT_STREQ(symbol, "dExtractType");
  wlx_releasedatabase(dictionary);
}

}  // namespace
