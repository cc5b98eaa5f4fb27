// Product family member lists on a fixture database: kinds 0 to 3, missing
// kind, negative kind, a missing family, the wildcard membership rules, the
// byte layout the plug-in reads, and the wide twin.
#include <gtest/gtest.h>

#include <stddef.h>
#include <string.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "zvdcore.h"
#include "zvfm.h"

using calclibtest::FixtureDatabase;

namespace {
// Pads an id with blanks to the 30 bytes of a stored key; "X1-5-200" gets 22 trailing spaces, and
// anything longer than 30 is cut to 30.
std::string RawId(const char* id) {
  std::string raw(id);
  raw.resize(30, ' ');
  return raw;
}

// Reads at most size bytes, because a 30-byte id field need not end in a zero, then strips
// trailing blanks so a padded key compares equal to its plain id.
std::string Trimmed(const char* field, size_t size) {
  std::string text(field, strnlen(field, size));
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Each test starts from a list set up by zvfm_init and ends with zvfm_release, so a test may call
// zvfm_read several times on the same list without releasing it in between.
class Zvfm : public testing::Test {
 protected:
  void SetUp() override {
    zvdcore_init(0, nullptr, "");
    ASSERT_TRUE(fixture.ok());
    zvfm_init(&list);
  }
  void TearDown() override { zvfm_release(&list); }

  // Walks exactly items.count entries; every index below the count must give 0 from zvfm_get, and
  // the ids come back trimmed so they compare with plain strings.
  std::vector<std::string> MemberIds() {
    std::vector<std::string> ids;
    for (int i = 0; i < list.items.count; ++i) {
      zvfm_item item;
      EXPECT_EQ(zvfm_get(&list, i, &item), 0);
      ids.push_back(Trimmed(item.objectId, 30));
    }
    return ids;
  }

  FixtureDatabase fixture{"members.zvd"};
  // Not initialised by construction; SetUp's zvfm_init gives it its first valid state.
  zvfm_list list;
};
}  // namespace

// Pins the packed layout byte for byte. In zvfm_list, classId follows a 16-byte items header and
// holds 3 bytes with no terminator, so objectId starts at 19, and code starts at 19 + 30 = 49. The
// shorts end the list at 253 + 2 = 255. In the wide list the code holds 40 two-byte characters, so
// description starts at 49 + 80 = 129. Installation keeps 80 narrow bytes (369 - 289). In an item,
// ductSize takes 6 bytes (230 to 236) and shapeData 100 bytes (236 to 336).
TEST(ZvfmLayout, PackedRecordsAsThePlugInReadsThem) {
  EXPECT_EQ(sizeof(zvfm_list), 255u);
  EXPECT_EQ(offsetof(zvfm_list, classId), 16u);
  EXPECT_EQ(offsetof(zvfm_list, objectId), 19u);
  EXPECT_EQ(offsetof(zvfm_list, code), 49u);
  EXPECT_EQ(offsetof(zvfm_list, description), 89u);
  EXPECT_EQ(offsetof(zvfm_list, installation), 169u);
  EXPECT_EQ(offsetof(zvfm_list, idLength), 249u);
  EXPECT_EQ(offsetof(zvfm_list, wildcardPosition), 251u);
  EXPECT_EQ(offsetof(zvfm_list, kind), 253u);
  EXPECT_EQ(sizeof(zvfm_item), 338u);
  EXPECT_EQ(offsetof(zvfm_item, code), 30u);
  EXPECT_EQ(offsetof(zvfm_item, description), 70u);
  EXPECT_EQ(offsetof(zvfm_item, installation), 150u);
  EXPECT_EQ(offsetof(zvfm_item, ductSize), 230u);
  EXPECT_EQ(offsetof(zvfm_item, shapeData), 236u);
  EXPECT_EQ(offsetof(zvfm_item, shapeDataCount), 336u);
  EXPECT_EQ(sizeof(zvfm_listw), 375u);
  EXPECT_EQ(offsetof(zvfm_listw, code), 49u);
  EXPECT_EQ(offsetof(zvfm_listw, description), 129u);
  EXPECT_EQ(offsetof(zvfm_listw, installation), 289u);
  EXPECT_EQ(offsetof(zvfm_listw, idLength), 369u);
  EXPECT_EQ(offsetof(zvfm_listw, wildcardPosition), 371u);
  EXPECT_EQ(offsetof(zvfm_listw, kind), 373u);
  EXPECT_EQ(sizeof(zvfm_itemw), 458u);
  EXPECT_EQ(offsetof(zvfm_itemw, code), 30u);
  EXPECT_EQ(offsetof(zvfm_itemw, description), 110u);
  EXPECT_EQ(offsetof(zvfm_itemw, installation), 270u);
  EXPECT_EQ(offsetof(zvfm_itemw, ductSize), 350u);
  EXPECT_EQ(offsetof(zvfm_itemw, shapeData), 356u);
  EXPECT_EQ(offsetof(zvfm_itemw, shapeDataCount), 456u);
}

// The 0xAB fill means every zero checked afterwards was written by zvfm_init. Init zeroes all
// bytes past the 16-byte header and sets elemSize to sizeof(zvfm_item), 338. Release zeroes all
// 255 bytes, elemSize included. The wide reset keeps elemSize at 458, and only the wide release
// clears it.
TEST(ZvfmLifecycle, InitResetAndRelease) {
  zvfm_list list;
  memset(&list, 0xAB, sizeof list);
  zvfm_init(&list);
  EXPECT_EQ(list.items.data, nullptr);
  EXPECT_EQ(list.items.count, 0);
  EXPECT_EQ(list.items.elemSize, 338);
  const char* bytes = reinterpret_cast<const char*>(&list);
  for (size_t i = 16; i < sizeof list; ++i) ASSERT_EQ(bytes[i], 0) << i;

  zvfm_release(&list);
  for (size_t i = 0; i < sizeof list; ++i) ASSERT_EQ(bytes[i], 0) << i;

  zvfm_listw wide;
  zvfm_initw(&wide);
  EXPECT_EQ(wide.items.elemSize, 458);
  zvfm_resetw(&wide);
  EXPECT_EQ(wide.items.elemSize, 458);
  zvfm_releasew(&wide);
  EXPECT_EQ(wide.items.elemSize, 0);
}

// The character 0 is excluded by hand because strchr would find the string's terminator. Only
// space, plus, minus, dot and slash may give 1.
TEST(ZvfmSeparators, SegmentSeparators) {
  const char* separators = " +-./";
  for (int c = 0; c < 256; ++c) {
    const bool expected = c != 0 && strchr(separators, c) != nullptr;
    EXPECT_EQ(zvfm_is_codeparam_separator(static_cast<char>(c)), expected ? 1 : 0) << c;
  }
}

TEST_F(Zvfm, WildcardFamilyMembership) {
  // "X1-*-200" has 8 characters with the '*' at index 3, which gives the idLength and
  // wildcardPosition checked below.
  ASSERT_EQ(zvfm_read(&list, fixture.db(), "OTP", "X1-*-200"), 3);
  EXPECT_EQ(list.idLength, 8);
  EXPECT_EQ(list.wildcardPosition, 3);
  struct Case {
    const char* candidate;
    int membership;
  };
  // 0 marks a member, -1 a candidate that matches the part before the wildcard ("X1-") but fails
  // after it, and 1 a candidate whose leading part differs. "X1" counts as differing, while "X1-"
  // gives -1, and a literal '*' is no member.
  const Case cases[] = {
      {"X1-5-200", 0},    {"X1-15-2000", 0}, {"X1-5-200-B", 0},  {"X1-999-200.7", 0},
      {"X1-5+200", -1},   {"X1-5", -1},      {"X1-5-300", -1},   {"X1-6-20", -1},
      {"X1-*-200", -1},   {"X1-*-200A", -1}, {"X1-", -1},        {"X2-1-200", 1},
      {"Y1-5-200", 1},    {"X1", 1},
  };
  for (const Case& c : cases) {
    // The 30 padded id bytes plus two blanks make the 32-byte key.
    std::string raw = RawId(c.candidate) + "  ";  // a 32-byte key as the scan passes it
    EXPECT_EQ(zvfm_is_member(&list, raw.c_str()), c.membership) << c.candidate;
  }
}

TEST_F(Zvfm, KindOneScansTheFamilysKeyRange) {
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "OTP", "X1-*-200"), 3);
  EXPECT_EQ(list.kind, 1);
  // Members come back in key order: "X1-15-2000" sorts before "X1-5-200" because '1' < '5'.
  EXPECT_EQ(MemberIds(), (std::vector<std::string>{"X1-15-2000", "X1-5-200", "X1-5-200-B"}));
  EXPECT_EQ(std::string(list.code), "Family X1");
  EXPECT_EQ(std::string(list.installation), "Family mounting");
  EXPECT_EQ(std::string(list.classId, 3), "OTP");

  zvfm_item item;
  ASSERT_EQ(zvfm_get(&list, 0, &item), 0);  // X1-15-2000: old duct record, own mounting
  EXPECT_EQ(std::string(item.objectId, 30), RawId("X1-15-2000"));
  EXPECT_STREQ(item.code, "X1 15");
  EXPECT_STREQ(item.installation, "Own mounting");
  EXPECT_EQ(item.ductSize.shape, 0);
  EXPECT_EQ(item.ductSize.width, 160);
  EXPECT_EQ(item.ductSize.height, 160);
  EXPECT_EQ(item.shapeDataCount, 0);

  // Unlike item 0, this record has no mounting of its own and shows the family header's
  // installation. shapeData[3] is zero because only 3 values are filled.
  ASSERT_EQ(zvfm_get(&list, 1, &item), 0);  // X1-5-200: round duct record, shape data, inherits mounting
  EXPECT_STREQ(item.code, "X1 5");
  EXPECT_STREQ(item.installation, "Family mounting");
  EXPECT_EQ(item.ductSize.shape, 0);
  EXPECT_EQ(item.ductSize.width, 125);
  EXPECT_EQ(item.ductSize.height, 125);
  EXPECT_EQ(item.shapeDataCount, 3);
  EXPECT_EQ(item.shapeData[0], 101);
  EXPECT_EQ(item.shapeData[1], 400);
  EXPECT_EQ(item.shapeData[2], 300);
  EXPECT_EQ(item.shapeData[3], 0);

  ASSERT_EQ(zvfm_get(&list, 2, &item), 0);  // X1-5-200-B: only old flow data
  EXPECT_EQ(item.ductSize.width, 100);
  EXPECT_EQ(item.ductSize.height, 100);
}

// Without a '*' the wildcard position equals the id length (6). No member is listed, but the
// header is still read from the family record.
TEST_F(Zvfm, KindOneWithoutWildcardHasNoMembers) {
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "OTP", "Y1-100"), 0);
  EXPECT_EQ(list.kind, 1);
  EXPECT_EQ(list.idLength, 6);
  EXPECT_EQ(list.wildcardPosition, 6);
  EXPECT_EQ(std::string(list.code), "Family Y1");
}

// Kind 2 keeps the order of the names stored in the family (M2 before M1) and drops a name with no
// record, so the count is 2 rather than 3.
TEST_F(Zvfm, KindTwoListsTheNamedRecordsInOrder) {
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "ASD", "ASD-FAM"), 2);
  EXPECT_EQ(list.kind, 2);
  EXPECT_EQ(MemberIds(), (std::vector<std::string>{"ASD-M2", "ASD-M1"}));  // ASD-MISSING skipped
  EXPECT_EQ(std::string(list.code), "Supply family \xc4");

  zvfm_item item;
  ASSERT_EQ(zvfm_get(&list, 0, &item), 0);
  EXPECT_STREQ(item.code, "Supply \xd6 2");
  EXPECT_STREQ(item.installation, "Ceiling");
  EXPECT_EQ(item.ductSize.shape, 0);
  EXPECT_EQ(item.ductSize.width, 250);
  EXPECT_EQ(item.shapeDataCount, 3);
  EXPECT_EQ(item.shapeData[0], 130);
  ASSERT_EQ(zvfm_get(&list, 1, &item), 0);
  EXPECT_STREQ(item.code, "Supply \xc4 1");
  EXPECT_STREQ(item.installation, "Wall");  // inherited
  EXPECT_EQ(item.ductSize.shape, 1);
  EXPECT_EQ(item.ductSize.width, 300);
  EXPECT_EQ(item.ductSize.height, 150);
}

TEST_F(Zvfm, FamilyRecordAsItsOwnMember) {
  struct Case {
    const char* id;
    short kind;
    const char* code;
  };
  // A missing kind reads as 0, and kinds 0 and 3 both make the family record its one and only
  // member.
  const Case cases[] = {{"SINGLE-NOKIND", 0, "Light"}, {"SINGLE-0", 0, "Light 0"}, {"SINGLE-3", 3, "Light 3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(zvfm_read(&list, fixture.db(), "110", c.id), 1);
    EXPECT_EQ(list.kind, c.kind);
    EXPECT_EQ(std::string(list.code), c.code);
    EXPECT_EQ(MemberIds(), std::vector<std::string>{c.id});
  }
  // The header is filled for a family without attribute 1150.
  zvfm_read(&list, fixture.db(), "110", "SINGLE-NOKIND");
  EXPECT_STREQ(list.installation, "Pendant");
  zvfm_item item;
  ASSERT_EQ(zvfm_get(&list, 0, &item), 0);
  EXPECT_STREQ(item.installation, "Pendant");
  EXPECT_EQ(item.ductSize.width, 100);
}

// A negative kind yields no members but still fills the header. An absent family returns 0 as
// well, and every byte past the items header stays zero, while elemSize survives so the list can
// be read again.
TEST_F(Zvfm, NegativeKindAndMissingFamily) {
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "110", "NEG-1"), 0);
  EXPECT_EQ(list.kind, -1);
  EXPECT_STREQ(list.code, "No members");
  EXPECT_STREQ(list.installation, "Recessed");

  EXPECT_EQ(zvfm_read(&list, fixture.db(), "110", "NO-SUCH-FAMILY"), 0);
  const char* bytes = reinterpret_cast<const char*>(&list);
  for (size_t i = 16; i < sizeof list; ++i) ASSERT_EQ(bytes[i], 0) << i;
  EXPECT_EQ(list.items.elemSize, 338);
}

// The second read clears the first one's header. A family id given as a plain string is stored
// zero-filled, so byte 7 after "ASD-FAM" is 0, not a leftover of "X1-*-200".
TEST_F(Zvfm, ReadReplacesThePreviousList) {
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "OTP", "X1-*-200"), 3);
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "ASD", "ASD-FAM"), 2);
  EXPECT_EQ(list.items.count, 2);
  EXPECT_EQ(std::string(list.objectId, 7), "ASD-FAM");
  EXPECT_EQ(list.objectId[7], 0);  // nothing of the longer id before it
}

// A blank-padded id is kept with its blanks in objectId, yet idLength still counts only the 8
// non-blank characters.
TEST_F(Zvfm, FamilyIdAsARawBlankPaddedId) {
  const std::string raw = RawId("X1-*-200");
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "OTP", raw.c_str()), 3);
  EXPECT_EQ(std::string(list.objectId, 30), raw);
  EXPECT_EQ(list.idLength, 8);
}

// For -1, count (2) or far past it, zvfm_get returns -1 and zeroes the whole item, so the 0x5A
// fill must be gone. A released list behaves the same for index 0.
TEST_F(Zvfm, GetOutsideTheListGivesAZeroItem) {
  ASSERT_EQ(zvfm_read(&list, fixture.db(), "ASD", "ASD-FAM"), 2);
  for (int index : {-1, 2, 1000}) {
    zvfm_item item;
    memset(&item, 0x5A, sizeof item);
    EXPECT_EQ(zvfm_get(&list, index, &item), -1) << index;
    const char* bytes = reinterpret_cast<const char*>(&item);
    for (size_t i = 0; i < sizeof item; ++i) ASSERT_EQ(bytes[i], 0) << index << " byte " << i;
  }
  zvfm_release(&list);
  zvfm_item item;
  memset(&item, 0x5A, sizeof item);
  EXPECT_EQ(zvfm_get(&list, 0, &item), -1);  // released list
  EXPECT_EQ(item.shapeDataCount, 0);
}

TEST_F(Zvfm, DescriptionsInTheUserLanguage) {
  struct Case {
    short language;
    const char* family;
    const char* first;
    const char* second;
  };
  // Language 0 gives no descriptions. With 1510, the family and the second member carry texts, but
  // the first member has none and stays empty.
  const Case cases[] = {
      {0, "", "", ""},
      {1510, "Tuloilmaperhe", "", "Tuloilma \xe4 1"},
      {1511, "", "", ""},  // no Swedish texts in the records
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    zvdcore_set_user_lng(c.language);
    ASSERT_EQ(zvfm_read(&list, fixture.db(), "ASD", "ASD-FAM"), 2);
    EXPECT_STREQ(list.description, c.family);
    zvfm_item item;
    ASSERT_EQ(zvfm_get(&list, 0, &item), 0);
    EXPECT_STREQ(item.description, c.first);
    ASSERT_EQ(zvfm_get(&list, 1, &item), 0);
    EXPECT_STREQ(item.description, c.second);
  }
}

// The wide list mirrors the narrow one: code and description become UTF-16, while objectId and
// installation stay narrow. Index 2 equals the count and is refused. The membership rules and a
// negative kind behave as in the narrow list.
TEST_F(Zvfm, WideListHoldsUtf16Texts) {
  zvfm_listw wide;
  zvfm_initw(&wide);
  EXPECT_EQ(zvfm_readw(&wide, fixture.db(), "ASD", "ASD-FAM"), 2);
  EXPECT_EQ(wide.kind, 2);
  EXPECT_STREQ(wide.code, L"Supply family \u00c4");
  EXPECT_STREQ(wide.installation, "Wall");
  zvfm_itemw item;
  ASSERT_EQ(zvfm_getw(&wide, 0, &item), 0);
  EXPECT_EQ(std::string(item.objectId, 6), "ASD-M2");
  EXPECT_STREQ(item.code, L"Supply \u00d6 2");
  EXPECT_STREQ(item.installation, "Ceiling");
  EXPECT_EQ(item.ductSize.width, 250);
  EXPECT_EQ(item.shapeDataCount, 3);
  EXPECT_EQ(zvfm_getw(&wide, 2, &item), -1);

  zvdcore_set_user_lng(1510);
  EXPECT_EQ(zvfm_readw(&wide, fixture.db(), "ASD", "ASD-FAM"), 2);
  EXPECT_STREQ(wide.description, L"Tuloilmaperhe");
  ASSERT_EQ(zvfm_getw(&wide, 1, &item), 0);
  EXPECT_STREQ(item.description, L"Tuloilma \u00e4 1");

  EXPECT_EQ(zvfm_readw(&wide, fixture.db(), "OTP", "X1-*-200"), 3);
  const std::string raw = RawId("X1-5+200");
  EXPECT_EQ(zvfm_is_memberw(&wide, raw.c_str()), -1);
  EXPECT_EQ(zvfm_readw(&wide, fixture.db(), "110", "NEG-1"), 0);
  EXPECT_STREQ(wide.code, L"No members");
  zvfm_releasew(&wide);
}

// zvfm_add appends without looking for duplicates, so adding the same record twice gives two
// items. The record handle stays the test's to release.
TEST_F(Zvfm, AddAppendsOneRecord) {
  xvrec rec = xvfindrec(fixture.db(), "110", "SINGLE-3", XV_FIND_EXACT);
  ASSERT_NE(rec, nullptr);
  EXPECT_EQ(zvfm_add(&list, fixture.db(), rec), 0);
  EXPECT_EQ(zvfm_add(&list, fixture.db(), rec), 0);
  EXPECT_EQ(list.items.count, 2);
  EXPECT_EQ(MemberIds(), (std::vector<std::string>{"SINGLE-3", "SINGLE-3"}));
  xvreleaserec(rec);
}

// A member list from a database whose attribute 1604 has elements of another
// size than a 30-byte id (databases arrive by download and in project files):
// refused, never walked past its copy.
struct OddMemberListCase {
  // Fixture file name, resolved by FixturePath.
  const char* fixture;
  // Family id read from class "ASD".
  const char* family;
};

class ZvfmOddMemberLists : public testing::TestWithParam<OddMemberListCase> {};

// Even though the read returns -1, kind 2 has been taken from the family, while no items are
// allocated in either the narrow or the wide list.
TEST_P(ZvfmOddMemberLists, AreRefusedWithoutItems) {
  zvdcore_init(0, nullptr, "");
  FixtureDatabase fixture(GetParam().fixture);
  ASSERT_TRUE(fixture.ok());
  zvfm_list list;
  zvfm_init(&list);
  EXPECT_EQ(zvfm_read(&list, fixture.db(), "ASD", GetParam().family), -1);
  EXPECT_EQ(list.kind, 2);
  EXPECT_EQ(list.items.count, 0);
  EXPECT_EQ(list.items.data, nullptr);
  zvfm_listw wide;
  zvfm_initw(&wide);
  EXPECT_EQ(zvfm_readw(&wide, fixture.db(), "ASD", GetParam().family), -1);
  EXPECT_EQ(wide.items.count, 0);
  zvfm_releasew(&wide);
  zvfm_release(&list);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ZvfmOddMemberLists,
                         testing::Values(OddMemberListCase{"odd-members.zvd", "ASD-FAM"},   // 3 x 10 bytes
                                         OddMemberListCase{"odd-members.zvd", "ASD-ONE"},   // 1 x 10 bytes
                                         OddMemberListCase{"wide-members.zvd", "ASD-FAM"}));  // 1 x 40 bytes
