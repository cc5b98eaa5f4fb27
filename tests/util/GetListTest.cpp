// The product lists of the dialogs, on small fixture databases: which
// families and members are offered, the rows and combo items they give, the
// airflow filter with free areas, the selection, and the walk limit.
#include "FixtureDatabase.h"
#include "NodeListGetData.h"
#include "ProgramFolder.h"

#include "DataSentinels.h"
#include "Dbg.h"

#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

using productdb::FixtureDatabase;

namespace {

const char kProducts[] =
    // Hoods of type 1: the third member carries the vendor word in lower case.
    "record OTP \"HW-*\"\n  1150 = 2\n  1529 = \"1\"\n  1604 = \"HW-1000\" \"HW-1500\" \"HW-2000\" \"HW-2500\"\n"
    "record OTP \"HW-1000\"\n  1505 = \"HW 1000  \"\n"
    "record OTP \"HW-1500\"\n"
    "record OTP \"HW-2000\"\n  1550 = \"not released (kerlo)\"\n"
    "record OTP \"HW-2500\"\n  1505 = \"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789\"\n"
    // Type 2, one member missing from the database.
    "record OTP \"HC-*\"\n  1150 = 2\n  1529 = \"2\"\n  1604 = \"HC-MISSING\" \"HC-1200\"\n"
    "record OTP \"HC-1200\"\n"
    // No filter text: listed only when the dialog gives no filter.
    "record OTP \"HN-*\"\n  1150 = 2\n  1604 = \"HN-1\"\n"
    "record OTP \"HN-1\"\n"
    // Excluded family; a single product; a wildcard family.
    "record OTP \"HX-*\"\n  1150 = 2\n  1529 = \"1\"\n  1550 = \"Kerlo internal\"\n  1604 = \"HX-1\"\n"
    "record OTP \"HX-1\"\n"
    "record OTP \"HS-1\"\n  1529 = \"1\"\n"
    "record OTP \"H1-*\"\n  1150 = 1\n  1529 = \"1\"\n"
    "record OTP \"H1-5\"\n"
    // A light family.
    "record 110 \"LT-*\"\n  1150 = 2\n  1529 = \"1\"\n  1604 = \"LT-600\"\n"
    "record 110 \"LT-600\"\n"
    // Supply devices for the airflow filter.
    "record ASD \"AF-*\"\n  1150 = 2\n  1529 = \"1\"\n  1658 = 50 150 0 0\n"
    "  1604 = \"AF-125\" \"AF-160\" \"AF-200\"\n"
    "record ASD \"AF-125\"\n  1650 = 110 125 0 50 150 5 100\n"
    "record ASD \"AF-160\"\n  1658 = 130 200 0 0\n  1650 = 110 160 0 1 2 3 4\n"
    "record ASD \"AF-200\"\n  1650 = 110 200 100 20 130 5 100\n"
    "record ASD \"AG-*\"\n  1150 = 2\n  1529 = \"1\"\n  1658 = 130 200 0 0\n  1604 = \"AG-1\"\n"
    "record ASD \"AG-1\"\n  1658 = 10 300 0 0\n";

// One GetList call with its own outputs, freed at the end.
struct Listing {
  NodeListData* rows = nullptr;
  ComboListData* items = nullptr;
  float selection = 0;
  int result = 0;

  Listing() = default;
  Listing(xvdb db, int kind, int filter, const char* airflow = "", float selected = 0) : selection(selected) {
    result = GetList(db, kind, filter, airflow, &rows, &items, &selection);
  }
  ~Listing() {
    FreeNodeListData(&rows);
    FreeComboListData(&items);
  }
  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (int i = 0; i < CountNodeListData(rows); ++i) ids.push_back(rows[i].ObjectId);
    return ids;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const ComboListDataItem* item = items; item && item->Value != NULLFLOAT; ++item) texts.push_back(item->Text);
    return texts;
  }
};

using Ids = std::vector<std::string>;

class GetListTest : public testing::Test {
 protected:
  void SetUp() override {
    // Warnings of missing members go nowhere during the tests.
    DbgSetFlags(DBG_DEFAULT_FATAL, DBG_DEFAULT_ERROR, DBG_SILENT, DBG_DEFAULT_INFO);
    ASSERT_TRUE(db.ok()) << db.error();
  }
  FixtureDatabase db{"lists", productdb::HeaderRecord() + kProducts};
};

}  // namespace

TEST_F(GetListTest, MembersOfListedFamiliesWithoutExcludedOnes) {
  Listing hoods(db.db(), 8, 1);
  ASSERT_EQ(hoods.result, 0);
  EXPECT_EQ(hoods.Ids(), (Ids{"HW-1000", "HW-1500", "HW-2500"}));
  // Rows and combo items run in step: each item's value is its row's index.
  std::vector<std::string> texts = hoods.Texts();
  ASSERT_EQ(texts.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(hoods.items[i].Value, static_cast<float>(i));
    EXPECT_EQ(texts[i], hoods.rows[i].ProductCode);
    EXPECT_STREQ(hoods.rows[i].ClassId, "OTP");
    EXPECT_STREQ(hoods.rows[i].FamilyId, "HW-*");
    EXPECT_STREQ(hoods.rows[i].ModelParams, "");
    EXPECT_EQ(hoods.rows[i].SizeIndex, 0);
    EXPECT_EQ(hoods.rows[i].FreeArea, 0.0);
  }
  EXPECT_STREQ(hoods.rows[0].ProductCode, "HW 1000");
  EXPECT_STREQ(hoods.rows[1].ProductCode, "HW-1500");
  // A 36-character code fills the 32 characters and stays terminated.
  EXPECT_STREQ(hoods.rows[2].ProductCode, "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
  EXPECT_EQ(texts[2], "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345");
}

TEST_F(GetListTest, FilterAndKindChooseTheFamilies) {
  struct Case {
    int kind, filter;
    Ids ids;
  } cases[] = {
      {8, 2, {"HC-1200"}},  // the missing member is skipped
      {8, 0, {"HC-1200", "HN-1", "HW-1000", "HW-1500", "HW-2500"}},
      {8, -1, {"HC-1200", "HN-1", "HW-1000", "HW-1500", "HW-2500"}},
      {8, 3, {}},
      {4, 1, {"LT-600"}},
      {4, 2, {}},
      {1, 1, {"AF-125", "AF-160", "AF-200", "AG-1"}},
      {2, 1, {}},
      {3, 1, {}},  // a sum of kinds matches no class
      {12, 0, {}},
  };
  for (const Case& c : cases) {
    Listing listing(db.db(), c.kind, c.filter);
    EXPECT_EQ(listing.result, 0);
    EXPECT_EQ(listing.Ids(), c.ids) << c.kind << "/" << c.filter;
  }
}

TEST_F(GetListTest, AirflowFilterOnFamiliesAndMembers) {
  Listing devices(db.db(), 1, 1, "120");
  ASSERT_EQ(devices.Ids(), (Ids{"AF-125", "AF-200"}));
  EXPECT_EQ(devices.rows[0].FreeArea, static_cast<double>(3.1415927f * 62.0f * 62.0f));
  EXPECT_EQ(devices.rows[1].FreeArea, 20000.0);
  EXPECT_EQ(devices.Texts(), (std::vector<std::string>{"AF-125", "AF-200"}));

  Listing above(db.db(), 1, 1, "140");
  EXPECT_EQ(above.Ids(), (Ids{"AF-125", "AF-160", "AG-1"}));
  Listing none(db.db(), 1, 1, "5000");
  EXPECT_EQ(none.Ids(), Ids{});
}

TEST_F(GetListTest, SelectionStaysInRange) {
  EXPECT_EQ(Listing(db.db(), 8, 1, "", 5).selection, 0);
  EXPECT_EQ(Listing(db.db(), 8, 1, "", 3).selection, 0);
  EXPECT_EQ(Listing(db.db(), 8, 1, "", 2).selection, 2);
  EXPECT_EQ(Listing(db.db(), 8, 1, "", -1).selection, 0);
  EXPECT_EQ(Listing(db.db(), 8, 3, "", 1).selection, 0);
}

TEST_F(GetListTest, EveryCallReplacesBothLists) {
  Listing listing(db.db(), 8, 1);
  NodeListData* first = listing.rows;
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(GetList(db.db(), 4, 1, "", &listing.rows, &listing.items, &listing.selection), 0);
  EXPECT_EQ(listing.Ids(), Ids{"LT-600"});
  EXPECT_EQ(listing.Texts(), std::vector<std::string>{"LT-600"});
  ASSERT_EQ(GetList(db.db(), 4, 2, "", &listing.rows, &listing.items, &listing.selection), 0);
  // Nothing listed: an allocated array holding only its end row, and no items.
  ASSERT_NE(listing.rows, nullptr);
  EXPECT_EQ(listing.rows[0].ObjectId[0], 0);
  EXPECT_EQ(listing.items, nullptr);
}

TEST_F(GetListTest, MissingOutputsChangeNothing) {
  NodeListData* rows = nullptr;
  ComboListData* items = nullptr;
  float selection = 7;
  EXPECT_EQ(GetList(db.db(), 8, 1, "", nullptr, &items, &selection), -1);
  EXPECT_EQ(GetList(db.db(), 8, 1, "", &rows, nullptr, &selection), -1);
  EXPECT_EQ(GetList(db.db(), 8, 1, "", &rows, &items, nullptr), -1);
  EXPECT_EQ(rows, nullptr);
  EXPECT_EQ(items, nullptr);
  EXPECT_EQ(selection, 7);
}

TEST(GetListDatabases, NoExplicitFamilyGivesAnEmptyList) {
  FixtureDatabase db("singles", productdb::HeaderRecord() +
                                    "record OTP \"HS-1\"\n  1529 = \"1\"\n"
                                    "record OTP \"H1-*\"\n  1150 = 1\n  1529 = \"1\"\n"
                                    "record OTP \"H3-*\"\n  1150 = 3\n  1529 = \"1\"\n  1604 = \"HS-1\"\n");
  ASSERT_TRUE(db.ok()) << db.error();
  Listing listing(db.db(), 8, 1, "", 4);
  EXPECT_EQ(listing.result, 0);
  ASSERT_NE(listing.rows, nullptr);
  EXPECT_EQ(CountNodeListData(listing.rows), 0);
  EXPECT_EQ(listing.items, nullptr);
  EXPECT_EQ(listing.selection, 0);
}

TEST(GetListDatabases, LongTextsAreReadWithinTheirBuffers) {
  // The vendor word behind the 256 bytes read of an exclusion text is not seen,
  // and a filter text is read as far as its 512 bytes go.
  const std::string late = std::string(300, 'x') + " kerlo";
  const std::string filter = "2" + std::string(600, ' ');
  FixtureDatabase db("longtexts", productdb::HeaderRecord() +
                                      "record OTP \"HL-*\"\n  1150 = 2\n  1529 = \"" + filter +
                                      "\"\n  1604 = \"HL-1\"\n"
                                      "record OTP \"HL-1\"\n  1550 = \"" + late + "\"\n");
  ASSERT_TRUE(db.ok()) << db.error();
  EXPECT_EQ(Listing(db.db(), 8, 2).Ids(), Ids{"HL-1"});
}

TEST(GetListDatabases, WalkStopsAfterTheThousandAndFirstRecord) {
  // The installed fixture puts family HMY-* at record 1001 and HMZ-* behind it.
  std::string path = ProgramPath("fixtures\\walk-1001.zvd");
  xvdb db = xvopendatabase(nullptr, path.c_str(), XV_OPEN_READ);
  ASSERT_GE(db, 0) << path;
  {
    Listing listing(db, 8, 1);
    EXPECT_EQ(listing.Ids(), (Ids{"HMA-1000", "HMY-1000"}));
  }
  xvclosedatabase(db);
}

TEST(GetListDatabases, AClosedDatabaseListsNothing) {
  Listing listing(-4, 8, 1, "", 2);
  EXPECT_EQ(listing.result, 0);
  EXPECT_EQ(listing.Ids(), Ids{});
  EXPECT_EQ(listing.selection, 0);
}
