// Member lists and duct sizes on the sample database Kerlo_17a.zvd and its
// companion fixtures (built by data/ into the programs' folder).
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "zvdcore.h"
#include "zvdf.h"
#include "zvfm.h"

using calclibtest::DataPath;
using calclibtest::FixtureDatabase;
using calclibtest::Record;

namespace {
// Object ids are read as fixed 30-byte fields that may lack a terminator, so at most 30 characters
// are taken and trailing blanks are dropped: "AB" followed by 28 spaces becomes "AB".
std::string Trimmed(const char* raw) {
  std::string text(raw, strnlen(raw, 30));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// A copy of a zvfm_list's header and items, taken so that the list can be released before any
// assertion runs.
struct MemberList {
  int result = 0;
  short kind = 0;
  std::string installation;
  std::vector<std::string> ids;
  std::vector<std::string> installations;
  std::vector<vntds> ducts;
};

// The result is recorded even when it is 0 or negative; the items are then copied through zvfm_get
// up to items.count, and the list is always released.
MemberList Read(xvdb db, const char* classId, const char* familyId) {
  zvfm_list list;
  zvfm_init(&list);
  MemberList out;
  out.result = zvfm_read(&list, db, classId, familyId);
  out.kind = list.kind;
  out.installation = list.installation;
  for (int i = 0; i < list.items.count; ++i) {
    zvfm_item item;
    EXPECT_EQ(zvfm_get(&list, i, &item), 0);
    out.ids.push_back(Trimmed(item.objectId));
    out.installations.push_back(item.installation);
    out.ducts.push_back(item.ductSize);
  }
  zvfm_release(&list);
  return out;
}

class ZvdSampleData : public testing::Test {
 protected:
  void SetUp() override { zvdcore_init(0, nullptr, ""); }
};
}  // namespace

TEST_F(ZvdSampleData, MemberListsOfEveryKind) {
  FixtureDatabase fixture(DataPath("fixtures\\member-lists.zvd"));
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* family;
    int result;
    short kind;
    std::vector<std::string> ids;
  };
  // A family with no kind, kind 0 or kind 3 lists itself as its only member, a negative kind or an
  // unknown family gives 0 and no ids, and the result always equals the number of ids.
  const Case cases[] = {
      {"X0-NOKIND", 1, 0, {"X0-NOKIND"}},
      {"X0-KIND0", 1, 0, {"X0-KIND0"}},
      {"X3-KIND3", 1, 3, {"X3-KIND3"}},
      {"XN-NEGATIVE", 0, -1, {}},
      {"X1-*-200", 3, 1, {"X1-15-2000", "X1-5-200", "X1-5-200-B"}},
      {"X2-*", 2, 2, {"X2-100", "X2-200"}},  // X2-MISSING has no record
      {"NO-SUCH-FAMILY", 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.family);
    MemberList list = Read(fixture.db(), "ASD", c.family);
    EXPECT_EQ(list.result, c.result);
    EXPECT_EQ(list.kind, c.kind);
    EXPECT_EQ(list.ids, c.ids);
  }

  MemberList wildcard = Read(fixture.db(), "ASD", "X1-*-200");
  EXPECT_EQ(wildcard.installation, "Wildcard family installation");
  // A member with its own installation keeps it, and the others take the family's.
  EXPECT_EQ(wildcard.installations,
            (std::vector<std::string>{"Own installation", "Wildcard family installation", "Wildcard family installation"}));
  MemberList explicitList = Read(fixture.db(), "ASD", "X2-*");
  ASSERT_EQ(explicitList.ducts.size(), 2u);
  EXPECT_EQ(explicitList.ducts[0].shape, 0);
  EXPECT_EQ(explicitList.ducts[0].width, 100);
  EXPECT_EQ(explicitList.ducts[0].height, 100);
  EXPECT_EQ(explicitList.ducts[1].width, 200);
}

TEST_F(ZvdSampleData, EveryListedFamilyOfTheSampleHoldsItsNamedMembers) {
  FixtureDatabase sample(DataPath("Kerlo_17a.zvd"));
  ASSERT_TRUE(sample.ok());
  int families = 0;
  for (xvrec rec = xvfirstrec(sample.db()); rec;) {
    short kind = 0, count = 0;
    // Only records whose 1150 attribute holds exactly one value equal to 2 are treated as families
    // that name their members.
    if (xvcopyatt(sample.db(), rec, 1150, &count, &kind, sizeof kind) && count == 1 && kind == 2) {
      // classId and raw each have one more byte than the field they receive, so both end in a
      // terminator.
      char classId[4] = {0}, raw[31] = {0};
      xvgetID(sample.db(), rec, classId, raw);
      SCOPED_TRACE(Trimmed(raw));
      // The members the family names, as the database itself answers for them.
      std::vector<std::string> expected;
      short ids = 0;
      // With no buffer, xvcopyatt returns a copy of the attribute that is released at the end of
      // this block, and ids receives its element count; each element is a 30-byte object id.
      const char* named = static_cast<const char*>(xvcopyatt(sample.db(), rec, 1604, &ids, nullptr, 0));
      for (int i = 0; named && i < ids; ++i) {
        // Named members without a record are left out of the expected list, the same rule the
        // X2-MISSING case shows.
        Record member(sample.db(), classId, std::string(named + 30 * i, 30).c_str());
        if (member) expected.push_back(Trimmed(named + 30 * i));
      }
      xvreleaseatt(const_cast<char*>(named));

      MemberList list = Read(sample.db(), classId, raw);
      EXPECT_EQ(list.kind, 2);
      EXPECT_EQ(list.result, static_cast<int>(expected.size()));
      EXPECT_EQ(list.ids, expected);
      ++families;
    }
    // The next record is fetched before the current one is released, because xvnextrec needs it.
    xvrec next = xvnextrec(sample.db(), rec);
    xvreleaserec(rec);
    rec = next;
  }
  // The loop must meet at least five families, so the test cannot pass by finding none.
  EXPECT_GE(families, 5);
}

TEST_F(ZvdSampleData, DuctSizesOfTheDuctVariants) {
  FixtureDatabase fixture(DataPath("fixtures\\duct-variants.zvd"));
  ASSERT_TRUE(fixture.ok());
  struct Case {
    const char* id;
    short result, shape, width, height;
  };
  // Every variant expects -1 and its size is still checked, so the size is written even with that
  // result; DV-NONE expects all zeros.
  const Case cases[] = {
      {"DV-1649", -1, 0, 160, 160},
      {"DV-1649-FAN", -1, 0, 315, 315},
      {"DV-1102", -1, 0, 160, 160},
      {"DV-NONE", -1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Record rec(fixture.db(), "ASD", c.id);
    ASSERT_TRUE(rec);
    vntds size;
    EXPECT_EQ(zvdf_load_ductsize(fixture.db(), rec.get(), &size), c.result);
    EXPECT_EQ(size.shape, c.shape);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
  }
}
