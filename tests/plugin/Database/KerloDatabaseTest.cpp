// Choosing the product database: a local file, or the vendor's database that
// the update service names in its index, downloaded from a loopback server.
#include "KerloApp.h"

#include "DownloadedDatabaseFile.h"
#include "ErrorReportCounter.h"
#include "KerloAppEnvironment.h"
#include "MessageBoxAnswers.h"
#include "UpdateServiceStub.h"

#include <gtest/gtest.h>

#include <io.h>

#include <string>
#include <vector>

namespace {

// Expected caption and texts of the message boxes the app shows.
const char kCaption[] = "Kerlo Tarnvik plugin";
const char kDownloadFailed[] = "Can't download database file";
const char kOpenFailed[] = "Can't open product database";

// Mode 0 checks only that the path exists.
bool Exists(const std::string& path) { return _access(path.c_str(), 0) == 0; }

// SetUp points the app's update service address at the loopback stub. It first requires the
// registry, the listening stub and a built vendor fixture.
class KerloDatabase : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    ASSERT_TRUE(service.listening());
    ASSERT_FALSE(FixtureBytes("vendor").empty()) << "fixture databases are built beside the program";
    ASSERT_TRUE(env.registry.SetString(false, "UpdateServiceAddress", service.Base()));
  }

  // A command that starts on the internet database.
  void StartOnInternet() { ASSERT_TRUE(env.registry.SetDword(false, "DatabaseType", 2)); }

  KerloAppEnvironment env;
  UpdateServiceStub service;
};

// The other entry comes first and the Kerlo name is upper case, so the choice matches the prefix
// without regard to case and skips non-matching entries.
TEST_F(KerloDatabase, IndexWithTwoEntriesChoosesTheKerloOneInAnyCase) {
  service.ServeIndex({"Other_1.zvd", "KERLO_17b.zvd"});
  service.ServeFile("KERLO_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  MessageBoxAnswers answers(0);
  std::string file;
  {
    KerloApp app;
    EXPECT_EQ(app.DatabaseType, 2u);
    EXPECT_GE(app.Database, 0);
    EXPECT_TRUE(IsKerloDatabase(app.Database, "Kerlo"));
    EXPECT_STREQ(app.TK_DB_Internet_Name_src, "KERLO_17b.zvd");
    EXPECT_STREQ(app.TK_DB_Name, app.TK_DB_Internet_Name);
    EXPECT_TRUE(IsDownloadFile(app.TK_DB_Internet_Name));
    EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    file = app.TK_DB_Internet_Name;
  }
  EXPECT_TRUE(answers.Boxes().empty());
  // Exactly one index request and one file request: the non-matching entry is never fetched.
  EXPECT_EQ(service.Requests(kIndexRequest), 1);
  EXPECT_EQ(service.Requests(FileRequest("KERLO_17b.zvd")), 1);
  EXPECT_EQ(service.Requests(FileRequest("Other_1.zvd")), 0);
  // The downloaded database stays on disk as the open database of the choice.
  EXPECT_TRUE(Exists(file));
  DWORD type = 0;
  std::string saved;
  EXPECT_TRUE(env.registry.GetDword("DatabaseType", type));
  EXPECT_EQ(type, 2u);
  EXPECT_TRUE(env.registry.GetString("TK_DB_Internet_Name", saved));
  EXPECT_EQ(saved, file);
  EXPECT_TRUE(env.registry.GetString("TK_DB_Internet_Name_src", saved));
  EXPECT_EQ(saved, "KERLO_17b.zvd");
}

// An entry without a name ends the walk, so the valid second entry is never downloaded. The app
// falls back to the local database with one warning and one box.
TEST_F(KerloDatabase, AFirstEntryWithoutNameStopsTheWalk) {
  service.ServeIndex({nullptr, "Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  ErrorReportCounter reports;
  MessageBoxAnswers answers(1);
  {
    KerloApp app;
    EXPECT_EQ(app.DatabaseType, 1u);
    EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  }
  EXPECT_EQ(reports.warnings(), 1);
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 0);
  std::vector<ShownBox> boxes = answers.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kDownloadFailed);
  EXPECT_EQ(boxes[0].caption, kCaption);
}

// Three downloads happen in total: the first app's start, its ChangeDatabase, and the second app's
// start. That gives three file requests and one file left on disk.
TEST_F(KerloDatabase, TwoDownloadsInARowUseNewFilesAndDropThePreviousOne) {
  service.ServeIndex({"Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  MessageBoxAnswers answers(0);
  std::string first, second, third;
  {
    KerloApp app;
    first = app.TK_DB_Internet_Name;
    ASSERT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_OK);
    second = app.TK_DB_Internet_Name;
    EXPECT_NE(second, first);
    EXPECT_STREQ(app.TK_DB_Name, second.c_str());
    EXPECT_FALSE(Exists(first)) << "deleted once the second was accepted";
    EXPECT_TRUE(Exists(second));
  }
  {
    // The next command downloads again and drops the file of the last one.
    KerloApp app;
    third = app.TK_DB_Internet_Name;
    EXPECT_NE(third, second);
    EXPECT_FALSE(Exists(second));
  }
  EXPECT_TRUE(Exists(third));
  EXPECT_EQ(env.TempFiles().size(), 1u);
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 3);
  EXPECT_TRUE(answers.Boxes().empty());
}

// fixture names a built database to serve; when it is null, body is served as text. announced
// overrides the length the service states, and -1 keeps the real size.
struct BadDownload {
  const char* name;
  const char* fixture;  // database served, or NULL for the body below
  const char* body;
  int status;
  long long announced;  // -1: the body's size
};

class KerloDatabaseBadDownload : public KerloDatabase, public testing::WithParamInterface<BadDownload> {};

// A failed download never touches the open database: it stays open, and the
// names and the type that describe it stay as they were.
TEST_P(KerloDatabaseBadDownload, IsRefusedAndLeavesTheOpenDatabase) {
  const BadDownload& c = GetParam();
  service.ServeIndex({"Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  // The app starts from a working download before the bad answer is served, so there is an open
  // internet database that must survive.
  KerloApp app;
  ASSERT_EQ(app.DatabaseType, 2u);
  xvdb before = app.Database;
  std::string name = app.TK_DB_Name, internet = app.TK_DB_Internet_Name;
  std::vector<std::string> files = env.TempFiles();

  // CutTransfer announces 1 << 20 = 1048576 bytes whatever the fixture's size.
  std::string bytes = c.fixture ? FixtureBytes(c.fixture) : std::string(c.body);
  service.ServeFile("Kerlo_17b.zvd", bytes, c.status, c.announced);
  MessageBoxAnswers answers(1);
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  std::vector<ShownBox> boxes = answers.Boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, kDownloadFailed);
  EXPECT_EQ(boxes[0].caption, kCaption);

  EXPECT_EQ(app.Database, before);
  EXPECT_TRUE(IsKerloDatabase(app.Database, "Kerlo"));
  EXPECT_EQ(app.DatabaseType, 2u);
  EXPECT_EQ(name, app.TK_DB_Name);
  EXPECT_EQ(internet, app.TK_DB_Internet_Name);
  EXPECT_STREQ(app.TK_DB_Internet_Name_src, "Kerlo_17b.zvd");
  EXPECT_TRUE(Exists(internet));
  // Comparing the full list shows that no partial or rejected file remains beside the open
  // download.
  EXPECT_EQ(env.TempFiles(), files) << "the refused download is not left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KerloDatabaseBadDownload,
    testing::Values(BadDownload{"HeaderInOtherCase", "lowercase", nullptr, 200, -1},
                    BadDownload{"HeaderWithTrailingBlank", "trailingblank", nullptr, 200, -1},
                    BadDownload{"OtherVendor", "other", nullptr, 200, -1},
                    BadDownload{"NoHeaderRecord", "noheader", nullptr, 200, -1},
                    BadDownload{"NotADatabase", nullptr, "<html>Service unavailable</html>", 200, -1},
                    BadDownload{"ServerError", "vendor", nullptr, 500, -1},
                    BadDownload{"NotFound", nullptr, "missing", 404, -1},
                    BadDownload{"CutTransfer", "vendor", nullptr, 200, 1 << 20}),
    [](const testing::TestParamInfo<BadDownload>& info) { return info.param.name; });

// warnings is the count of parse reports expected. A 503 answer and indexes that parse but yield
// no usable name give 0.
struct BadIndex {
  const char* name;
  std::string body;
  int status;
  int warnings;  // reports of an index that does not parse
};

class KerloDatabaseBadIndex : public KerloDatabase, public testing::WithParamInterface<BadIndex> {};

TEST_P(KerloDatabaseBadIndex, GivesTheDownloadFailure) {
  const BadIndex& c = GetParam();
  service.ServeIndexBody(c.body, c.status);
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  // Without StartOnInternet the type stays 1, so the failed change must leave the local database
  // open.
  KerloApp app;  // starts on the default local database
  ASSERT_GE(app.Database, 0);
  xvdb before = app.Database;
  // Created after the app, so its count covers the change and not the start.
  ErrorReportCounter reports;
  MessageBoxAnswers answers(1);
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_DOWNLOAD_FAILED);
  EXPECT_EQ(answers.Boxes().size(), 1u);
  EXPECT_EQ(reports.warnings(), c.warnings);
  EXPECT_EQ(app.Database, before);
  EXPECT_EQ(app.DatabaseType, 1u);
  // No index entry was accepted, so the source name is still empty.
  EXPECT_STREQ(app.TK_DB_Internet_Name_src, "");
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_17b.zvd")), 0);
  EXPECT_TRUE(env.TempFiles().empty());
}

// Kerlo17.zvd lacks the underscore after the prefix, and the 406-character name is too long. Both
// parse but choose nothing, hence no warning.
INSTANTIATE_TEST_SUITE_P(
    Cases, KerloDatabaseBadIndex,
    testing::Values(BadIndex{"ServerError", Utf16Le(IndexXml({"Kerlo_17b.zvd"})), 503, 0},
                    BadIndex{"NotXml", Utf16Le("<products><FileUpdate>"), 200, 1},
                    BadIndex{"NoProducts", Utf16Le("<r><FileUpdate><Name>Kerlo_17b.zvd</Name></FileUpdate></r>"), 200,
                             1},
                    BadIndex{"EmptyName", Utf16Le("<r><products><FileUpdate><Name/></FileUpdate></products></r>"), 200,
                             1},
                    BadIndex{"NoKerloName", Utf16Le(IndexXml({"Other_1.zvd", "Kerlo17.zvd"})), 200, 0},
                    BadIndex{"NameTooLong", Utf16Le(IndexXml({("Kerlo_" + std::string(400, 'x')).c_str()})), 200, 0},
                    BadIndex{"Empty", "", 200, 1}),
    [](const testing::TestParamInfo<BadIndex>& info) { return info.param.name; });

// The index holds the XML escape "&amp;", so the name read is "Kerlo_a&b#c". Its '&' and '#' go
// out as %26 and %23 in the request.
TEST_F(KerloDatabase, TheIndexNameIsPercentEncodedInTheDownloadAddress) {
  service.ServeIndex({"Kerlo_a&amp;b#c"});
  service.ServeFile("Kerlo_a%26b%23c", FixtureBytes("vendor"));
  KerloApp app;
  MessageBoxAnswers answers(0);
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_INTERNET, nullptr, nullptr), KERLO_DB_OK);
  EXPECT_STREQ(app.TK_DB_Internet_Name_src, "Kerlo_a&b#c");
  EXPECT_EQ(service.Requests(FileRequest("Kerlo_a%26b%23c")), 1);
  EXPECT_TRUE(answers.Boxes().empty());
}

TEST_F(KerloDatabase, LocalSwitches) {
  std::string vendor = FixturePath("vendor"), other = FixturePath("other");
  KerloApp app;
  ASSERT_GE(app.Database, 0);

  // A foreign file is refused; the names stay those of the open database.
  {
    MessageBoxAnswers answers(1);
    xvdb before = app.Database;
    // A database that is not the vendor's is refused and the open handle is kept.
    EXPECT_EQ(app.ChangeDatabase(KERLO_DB_LOCAL, other.c_str(), nullptr), KERLO_DB_OPEN_FAILED);
    ASSERT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(answers.Boxes()[0].text, kOpenFailed);
    EXPECT_EQ(answers.Boxes()[0].caption, kCaption);
    EXPECT_EQ(app.Database, before);
    EXPECT_STREQ(app.TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  }
  // A vendor file opens, and the given dictionary becomes the app's.
  {
    MessageBoxAnswers answers(0);
    std::string dictionary = KerloAppEnvironment::Dictionary();
    EXPECT_EQ(app.ChangeDatabase(KERLO_DB_LOCAL, vendor.c_str(), dictionary.c_str()), KERLO_DB_OK);
    EXPECT_STREQ(app.TK_DB_Local_Name, vendor.c_str());
    EXPECT_STREQ(app.TK_DB_Name, vendor.c_str());
    EXPECT_STREQ(app.DictionaryPath, dictionary.c_str());
    EXPECT_TRUE(answers.Boxes().empty());
  }
  // A missing file and an empty path both mean the default file.
  for (const char* path : {"", "C:\\no\\such\\file.zvd"}) {
    MessageBoxAnswers answers(0);
    EXPECT_EQ(app.ChangeDatabase(KERLO_DB_LOCAL, path, nullptr), KERLO_DB_OK) << path;
    EXPECT_STREQ(app.TK_DB_Name, KerloAppEnvironment::DefaultDatabase().c_str());
    EXPECT_TRUE(answers.Boxes().empty());
  }
  // A null path is accepted the same way.
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_LOCAL, nullptr, nullptr), KERLO_DB_OK);
  // Any other kind is refused.
  {
    MessageBoxAnswers answers(1);
    xvdb before = app.Database;
    // 3 is refused as a kind with a box, and the open database stays.
    EXPECT_EQ(app.ChangeDatabase(3, vendor.c_str(), nullptr), KERLO_DB_OPEN_FAILED);
    EXPECT_EQ(answers.Boxes().size(), 1u);
    EXPECT_EQ(app.Database, before);
    // The type is still local from the switches above.
    EXPECT_EQ(app.DatabaseType, 1u);
  }
}

TEST_F(KerloDatabase, SwitchingFromTheInternetBackToALocalFileKeepsTheDownloadName) {
  service.ServeIndex({"Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  KerloApp app;
  ASSERT_EQ(app.DatabaseType, 2u);
  std::string download = app.TK_DB_Internet_Name;
  // Going local changes the type but keeps the internet name and its source name, so a later
  // return can refer to them.
  EXPECT_EQ(app.ChangeDatabase(KERLO_DB_LOCAL, FixturePath("vendor").c_str(), nullptr), KERLO_DB_OK);
  EXPECT_EQ(app.DatabaseType, 1u);
  EXPECT_STREQ(app.TK_DB_Internet_Name, download.c_str());
  EXPECT_STREQ(app.GetInternetDatabaseSourceName(), "Kerlo_17b.zvd");
}

// The settings name a file in the temporary folder that the app did not download. Starting on the
// internet database replaces the name but must leave that file on disk.
TEST_F(KerloDatabase, APreviousDownloadNameFromTheSettingsIsDeletedOnlyWhenItIsOurs) {
  // A settings value naming some other file must never make us delete it.
  std::string precious = env.temp.file("precious.zvd");
  ASSERT_TRUE(TempFolder::WriteFile(precious, "keep me"));
  ASSERT_TRUE(env.registry.SetString(false, "TK_DB_Internet_Name", precious));
  service.ServeIndex({"Kerlo_17b.zvd"});
  service.ServeFile("Kerlo_17b.zvd", FixtureBytes("vendor"));
  StartOnInternet();
  {
    KerloApp app;
    EXPECT_EQ(app.DatabaseType, 2u);
  }
  EXPECT_TRUE(Exists(precious));
}

}  // namespace
