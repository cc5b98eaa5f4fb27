// Id sets on the sample's id-set fixture (main AB-*, subs AB-1* and AB-12, a
// concrete AB-123, a duplicate main record under CD-): which records a set
// gathers, the lookup order for a concrete id, the attribute each id reads,
// and the rules for wild characters and separators.
#include <gtest/gtest.h>

#include <string.h>
#include <windows.h>

#include <string>
#include <vector>

#include "Fixtures.h"
#include "MessageBoxes.h"
#include "zvdidset.h"

using calclibtest::DataPath;
using calclibtest::FixtureDatabase;

namespace {
std::string seenBox;  // text of the last message box the timer answered

// Plays the user: reads the box that is up and presses OK.
void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = calclibtest::FindThreadMessageBox();
  if (!box) return;
  char text[256] = {0};
  GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
  seenBox = text;
  PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
}

class IdSet : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fixture.ok());
    zvdidset_init(&set);
  }
  void TearDown() override { zvdidset_release(&set); }

  std::vector<std::string> Order() const {
    std::vector<std::string> ids;
    const zvdidset_sub* subs = static_cast<const zvdidset_sub*>(set.subs.data);
    for (int i = 0; i < set.subs.count; ++i) ids.push_back(std::string(subs[i].objectId) + (subs[i].matched ? "+" : "-"));
    return ids;
  }
  std::string Find(unsigned short attribute) {
    char text[100] = {0};
    short count = -1;
    const short found = zvdidset_findatt(&set, fixture.db(), attribute, &count, text, sizeof text - 1);
    if (found != 1) return "result " + std::to_string(found) + " count " + std::to_string(count);
    return text;
  }

  FixtureDatabase fixture{DataPath("fixtures\\id-sets.zvd")};
  zvdidset set;
};
}  // namespace

TEST_F(IdSet, GathersTheMainRecordAndTheSubRecordsOfThePrefix) {
  ASSERT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB-123"), 0);
  EXPECT_STREQ(set.mainId, "AB-*");
  EXPECT_EQ(std::string(set.classId, 3), "ASD");
  EXPECT_EQ(Order(), (std::vector<std::string>{"AB-1*-", "AB-12-"}));
}

TEST_F(IdSet, LookupOrderForConcreteIds) {
  ASSERT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB-12"), 0);

  ASSERT_EQ(zvdidset_adjust(&set, fixture.db(), "AB-12"), 0);
  EXPECT_EQ(Order(), (std::vector<std::string>{"AB-12+", "AB-1*+"}));
  EXPECT_EQ(Find(1513), "sub AB-12");
  EXPECT_EQ(Find(1507), "D=125;");     // AB-12 lacks it, AB-1* has it
  EXPECT_EQ(Find(1505), "AB main");    // only the main record has it

  ASSERT_EQ(zvdidset_adjust(&set, fixture.db(), "AB-123   "), 0);  // trailing blanks do not count
  EXPECT_STREQ(set.currentId, "AB-123");
  EXPECT_EQ(Order(), (std::vector<std::string>{"AB-1*+", "AB-12-"}));
  EXPECT_EQ(Find(1562), "AB-123 own code");  // the concrete record first
  EXPECT_EQ(Find(1513), "sub AB-1*");

  ASSERT_EQ(zvdidset_adjust(&set, fixture.db(), "AB-5"), 0);
  EXPECT_EQ(Order(), (std::vector<std::string>{"AB-1*-", "AB-12-"}));
  EXPECT_EQ(Find(1513), "main AB-*");
  EXPECT_EQ(Find(1507), "D=160;");
  EXPECT_EQ(Find(9999), "result 0 count 0");
}

TEST_F(IdSet, RefusesWhatItCannotAnswer) {
  EXPECT_EQ(Find(1513), "result -1 count 0");  // nothing read
  EXPECT_EQ(zvdidset_adjust(&set, fixture.db(), "AB-12"), -1);
  EXPECT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB12345"), -1);  // no separator
  EXPECT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234-5"), -1);
  ASSERT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB-1"), 0);
  EXPECT_EQ(Find(1513), "result -3 count 0");  // not adjusted yet
  EXPECT_EQ(zvdidset_adjust(&set, fixture.db(), "AB-"), -3);
  EXPECT_EQ(zvdidset_adjust(&set, fixture.db(), "CD-1"), -3);
  EXPECT_STREQ(set.currentId, "");
  EXPECT_EQ(Find(1513), "result -3 count 0");
}

TEST_F(IdSet, DuplicateMainRecordIsShownAndLeavesTheSetEmpty) {
  seenBox.clear();
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
  EXPECT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "CD-1"), -1);
  KillTimer(nullptr, timer);
  EXPECT_EQ(seenBox, "Duplicate mainrecord\r\nin product CD-");
  EXPECT_STREQ(set.mainId, "");
  EXPECT_EQ(set.mainRec, nullptr);
  EXPECT_EQ(set.subs.count, 0);
  // The set is usable again afterwards.
  EXPECT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB-1"), 0);
}

TEST_F(IdSet, WildCharactersAndSeparatorsOfTheCallersChoice) {
  EXPECT_EQ(zvdidset_set_wildchars(&set, "*%"), 0);
  EXPECT_STREQ(set.wildChars, "*%");
  EXPECT_EQ(zvdidset_set_wildchars(&set, "?"), -1);
  EXPECT_EQ(zvdidset_set_wildchars(&set, "x"), -1);
  EXPECT_EQ(zvdidset_set_wildchars(&set, "*0"), -1);
  EXPECT_STREQ(set.wildChars, "*%");  // the old characters stay
  EXPECT_EQ(zvdidset_set_separators(&set, "/"), 0);
  EXPECT_EQ(zvdidset_set_separators(&set, "-A"), -1);
  EXPECT_STREQ(set.separators, "/");
  // With "/" as the only separator, "AB-123" has none.
  EXPECT_EQ(zvdidset_read(&set, fixture.db(), "ASD", "AB-123"), -1);
}
