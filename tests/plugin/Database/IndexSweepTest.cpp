// The update service's index as the network may deliver it: cut short at
// every length, changed byte by byte, nested deeply, with huge names, and in
// encodings other than the UTF-16 it should have. Reading it gives a name it
// can use, no name, or a parse error each time; it never ends the process or
// hangs. Through the app, a broken index is refused with its message box and
// changes nothing: no download, no file, the open database and its names
// kept.
#include "DatabaseIndex.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "MessageBoxAnswers.h"
#include "UpdateService.h"
#include "UpdateServiceStub.h"

#include <gtest/gtest.h>
#include <ticpp.h>

#include <random>
#include <string>
#include <vector>

namespace {

enum Outcome { CHOSEN, NONE, REFUSED };

// The index bytes read as the app reads them; checks that a chosen name is
// one the app may use.
Outcome ReadIndex(const std::string& bytes) {
  std::string name = "untouched";
  try {
    if (!ChooseIndexDatabaseName(IndexTextToUtf8(bytes.data(), bytes.size()), name)) {
      EXPECT_EQ(name, "");
      return NONE;
    }
  } catch (const ticpp::Exception&) {
    return REFUSED;
  }
  EXPECT_TRUE(IsAcceptableIndexName(name)) << name;
  EXPECT_EQ(_strnicmp(name.c_str(), "Kerlo_", 6), 0) << name;
  return CHOSEN;
}

std::string GoodIndex() { return Utf16Le(IndexXml({"Other_1.zvd", "Kerlo_17b.zvd"})); }

std::string Utf16Be(const std::string& ascii) {
  std::string out("\xFE\xFF", 2);
  for (char c : ascii) {
    out += '\0';
    out += c;
  }
  return out;
}

TEST(IndexSweep, CutShortAtEveryLength) {
  const std::string index = GoodIndex();
  int refused = 0;
  for (size_t n = 0; n <= index.size(); ++n) {
    SCOPED_TRACE(n);
    const Outcome outcome = ReadIndex(index.substr(0, n));
    refused += outcome == REFUSED;
    if (n == index.size()) EXPECT_EQ(outcome, CHOSEN);
  }
  EXPECT_GT(refused, static_cast<int>(index.size()) / 2);
}

TEST(IndexSweep, RandomByteChanges) {
  const std::string index = GoodIndex();
  std::mt19937 random(15);
  int outcomes[3] = {0, 0, 0};
  for (int round = 0; round < 1000; ++round) {
    std::string changed = index;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int c = 0; c < changes; ++c) changed[random() % changed.size()] = static_cast<char>(random() % 256);
    SCOPED_TRACE(round);
    ++outcomes[ReadIndex(changed)];
  }
  EXPECT_GT(outcomes[REFUSED], 0);
  EXPECT_GT(outcomes[CHOSEN], 0);
}

TEST(IndexSweep, DeepNestingIsRefusedBeforeItIsParsed) {
  for (int depth : {62, 100, 100000}) {
    SCOPED_TRACE(depth);
    std::string xml = "<r><products><FileUpdate><Name>Kerlo_17b.zvd</Name></FileUpdate>";
    for (int i = 0; i < depth; ++i) xml += "<x>";
    for (int i = 0; i < depth; ++i) xml += "</x>";
    xml += "</products></r>";
    EXPECT_EQ(ReadIndex(Utf16Le(xml)), depth + 2 <= 64 ? CHOSEN : REFUSED);
  }
}

TEST(IndexSweep, HugeNamesAndEntries) {
  const std::string name(1 << 20, 'n');
  EXPECT_EQ(ReadIndex(Utf16Le(IndexXml({("Kerlo_" + name).c_str()}))), NONE) << "a name that does not fit";
  EXPECT_EQ(ReadIndex(Utf16Le(IndexXml({("Kerlo_" + name).c_str(), "Kerlo_17b.zvd"}))), CHOSEN);
  std::string attribute = "<r a=\"" + name + "\"><products><FileUpdate><Name>Kerlo_1.zvd</Name></FileUpdate>"
                          "</products></r>";
  EXPECT_EQ(ReadIndex(Utf16Le(attribute)), CHOSEN);
  std::vector<const char*> many(20000, "Other.zvd");
  EXPECT_EQ(ReadIndex(Utf16Le(IndexXml(many))), NONE);
}

TEST(IndexSweep, OddEncodings) {
  const std::string xml = IndexXml({"Kerlo_17b.zvd"});
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"UTF-8", xml},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + xml},
      {"UTF-16 big-endian", Utf16Be(xml)},
      {"UTF-16 without a byte-order mark", Utf16Le(xml).substr(2)},
      {"an odd byte count", Utf16Le(xml) + "x"},
      {"a lone surrogate in the name", Utf16Le(xml).replace(Utf16Le(xml).find(std::string("K\0e", 3)), 2,
                                                            std::string("\x00\xD8", 2))},
      {"a NUL inside", Utf16Le(xml).replace(20, 2, std::string(2, '\0'))},
      {"only a byte-order mark", "\xFF\xFE"},
      {"nothing", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadIndex(c.bytes);  // a clear outcome; a name only when it is usable
  }
  EXPECT_EQ(ReadIndex(Utf16Le(xml).substr(2)), CHOSEN) << "the mark is not needed";
  EXPECT_EQ(ReadIndex(xml), REFUSED) << "UTF-8 read as UTF-16 is no XML";
}

// Through the app: whatever the index holds, a refused one changes nothing.
class BrokenIndexThroughTheApp : public testing::TestWithParam<int> {};

std::string BrokenIndex(int which) {
  const std::string good = GoodIndex();
  std::string deep = "<r><products>";
  for (int i = 0; i < 50000; ++i) deep += "<x>";
  switch (which) {
    case 0: return good.substr(0, good.size() / 2);
    case 1: return IndexXml({"Kerlo_17b.zvd"});  // UTF-8
    case 2: return Utf16Be(IndexXml({"Kerlo_17b.zvd"}));
    case 3: return Utf16Le(deep);
    case 4: return Utf16Le(IndexXml({"Kerlo_../../x.zvd"}));
    case 5: return Utf16Le(IndexXml({("Kerlo_" + std::string(5000, 'n')).c_str()}));
    default: return std::string(4096, '\xFF');
  }
}

TEST_P(BrokenIndexThroughTheApp, IsRefusedAndChangesNothing) {
  KerloAppEnvironment env;
  ASSERT_TRUE(env.registry.ok());
  UpdateServiceStub service;
  ASSERT_TRUE(service.listening());
  ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", service.Base()));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name_src", "Kerlo_17a.zvd"));
  service.ServeIndexBody(BrokenIndex(GetParam()));
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  KerloApp app;
  ASSERT_GE(app.Database, 0);
  const xvdb before = app.Database;
  const std::vector<std::string> files = env.TempFiles();
  MessageBoxAnswers answers(1);
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  ASSERT_EQ(answers.Boxes().size(), 1u);
  EXPECT_EQ(answers.Boxes()[0].text, "Can't download database file");
  EXPECT_EQ(app.Database, before);
  EXPECT_EQ(app.DatabaseType, 1u);
  EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  EXPECT_STREQ(app.TK_DB_Internet_Name_src, "Kerlo_17a.zvd");
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 0) << "nothing downloaded";
  EXPECT_EQ(env.TempFiles(), files) << "nothing written";
}

INSTANTIATE_TEST_SUITE_P(Indexes, BrokenIndexThroughTheApp, testing::Range(0, 7));

}  // namespace
