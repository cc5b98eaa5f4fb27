// The project import against the stand-in host server in its own process:
// project files from outside that cannot be used end with a clear message,
// import nothing and leave the open database, the user's choice of database
// and the user's files as they were; the temporary copies never touch the
// open database. The block properties dialog of a file that can be used is
// cancelled here, so nothing reaches the host project but the version check.
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "ProjectSample.h"
#include "RunningHostServer.h"
#include "Transcript.h"
#include "UpdateServiceStub.h"
#include "ZipArchive.h"
#include "ZipFixtures.h"

#include <uidriver.h>

#include <gtest/gtest.h>

#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace project_sample;

const std::string kReport = "\nKerlo Tarnvik plugin: Can't import project ";
const std::string kNoDescription =
    "Can not find exported rpoject file. Selected zip file is not a file exported by Kerlo.";
const std::string kNoDictionary =
    "Can not find database dictionary file. Selected zip file is not a file exported by Kerlo.";
const std::string kNoDatabase = "Can not find database file. Selected zip file is not a file exported by Kerlo.";

// The entries of a project file, in their order.
using Entries = std::vector<std::pair<std::string, std::string>>;

std::string ReadBytes(const std::string& path) {
  std::string bytes;
  TempFolder::ReadFile(path, bytes);
  return bytes;
}

// A small project file as the export writes it: description, dictionary and
// a vendor database.
Entries SampleEntries(const std::string& description = Project(AllKinds() + Block(kHood + kText))) {
  return {{"Project.xml", description},
          {"Tarnzvd.wlx", ReadBytes(KerloAppEnvironment::Dictionary())},
          {"Kerlo.zvd", FixtureBytes("vendor")}};
}

bool WriteProject(const std::string& path, const Entries& entries) {
  DeleteFileA(path.c_str());
  for (const auto& entry : entries)
    if (ZipAddBuffer(path.c_str(), entry.first.c_str(), entry.second.data(),
                     static_cast<unsigned>(entry.second.size())) != 0)
      return false;
  return true;
}

// What one import did.
struct ImportRun {
  int result = 0;
  std::string printed;  // the command line
  int dialogs = 0;      // block properties dialogs shown (each cancelled)
  int boxes = 0;        // message boxes shown (each answered OK)
  size_t hostCalls = 0;
};

class ImportProjectTest : public testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(env.registry.ok());
    ASSERT_FALSE(FixtureBytes("vendor").empty()) << "fixture databases are built beside the program";
    START_HOST_SERVER(server, "--system", "1", "Supply", "--system", "2", "Exhaust");
    app.reset(new KerloApp);
    ASSERT_GE(app->Database, 0);
    // Every window the import opens is answered: a dialog with Cancel, a
    // message box with OK.
    driver.SetSource([this](uidriver::WindowKind kind, uidriver::Action& next) {
      if (kind == uidriver::WindowKind::Dialog) {
        seenDatabase = app->TK_DB_Name;
        seenDatabaseBytes = ReadBytes(seenDatabase);
        if (!spoilWhenAsked.empty()) TempFolder::WriteFile(spoilWhenAsked, "no database");
        seenDictionary = app->DictionaryPath;
        next = uidriver::Action::Cancel();
      } else if (kind == uidriver::WindowKind::MsgBox) {
        next = uidriver::Action::MsgBox(IDOK);
      } else {
        ++fileDialogs;
        next = fileToPick.empty() ? uidriver::Action::FileCancel() : uidriver::Action::File(fileToPick);
      }
      return true;
    });
    driver.SetIdleTimeout(5000);
    driver.Start(10);
    RememberDatabase();
  }
  void TearDown() override {
    driver.Stop();
    EXPECT_TRUE(driver.Errors().empty()) << driver.Errors().front();
  }

  // The open database and the names the settings will keep, as they are now.
  void RememberDatabase() {
    before = {app->TK_DB_Name, app->TK_DB_Local_Name, app->DictionaryPath, std::to_string(app->DatabaseType)};
    databaseBytes = ReadBytes(app->TK_DB_Name);
    tempFiles = env.TempFiles();
  }

  ImportRun Import(const std::string& file) {
    const size_t records = driver.Records().size();
    const size_t calls = server.Calls().size();
    transcript.clear();
    ImportRun run;
    run.result = app->ImportProjectFile(file.c_str());
    run.printed = transcript.text();
    for (size_t i = records; i < driver.Records().size(); ++i) {
      const uidriver::WindowRecord& r = driver.Records()[i];
      if (r.why != "shown") continue;
      if (r.kind == uidriver::WindowKind::Dialog) ++run.dialogs;
      if (r.kind == uidriver::WindowKind::MsgBox) ++run.boxes;
    }
    run.hostCalls = server.Calls().size() - calls;
    return run;
  }

  // A refused file: -1 with the report, nothing asked or sent to the host.
  void ExpectRefused(const ImportRun& run, const std::string& what) {
    EXPECT_EQ(run.result, -1) << what;
    EXPECT_NE(run.printed.find(kReport), std::string::npos) << what << ": " << run.printed;
    EXPECT_EQ(run.dialogs, 0) << what;
    EXPECT_EQ(run.hostCalls, 0u) << what;
  }

  // The previous database is open with the names it had; no copy is left.
  void ExpectDatabaseAsBefore(const std::string& what) {
    ASSERT_GE(app->Database, 0) << what;
    EXPECT_TRUE(IsKerloDatabase(app->Database, "Kerlo")) << what;
    const std::vector<std::string> now = {app->TK_DB_Name, app->TK_DB_Local_Name, app->DictionaryPath,
                                          std::to_string(app->DatabaseType)};
    EXPECT_EQ(now, before) << what;
    EXPECT_EQ(env.TempFiles(), tempFiles) << what;
  }

  KerloAppEnvironment env;
  RunningHostServer server;
  std::unique_ptr<KerloApp> app;
  Transcript transcript;
  uidriver::Driver driver;
  std::string project = env.temp.file("project.zip");
  std::vector<std::string> before;
  std::string databaseBytes;
  std::vector<std::string> tempFiles;
  std::string seenDatabase, seenDictionary, seenDatabaseBytes;
  std::string fileToPick;      // "": the file dialog is cancelled
  std::string spoilWhenAsked;  // a file overwritten when the block's dialog shows
  int fileDialogs = 0;
};

TEST_F(ImportProjectTest, EachBlockIsHandedToTheImportAndTheDatabaseIsOpenAgainAfterwards) {
  ASSERT_TRUE(WriteProject(project, SampleEntries(Project(AllKinds() + AllKinds()))));
  const std::string file = ReadBytes(project);
  ImportRun run = Import(project);
  // The first block's dialog is cancelled: the second block is not asked,
  // and the import says so.
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.dialogs, 1);
  EXPECT_EQ(run.printed,
            "\nKerlo Tarnvik plugin: Import stopped at block 1 of 2 (cancelled): 0 of 2 blocks imported.\n");
  // While the block was imported, the copies from the file were open.
  EXPECT_NE(seenDatabase, before[0]);
  EXPECT_EQ(seenDatabaseBytes, FixtureBytes("vendor"));
  EXPECT_FALSE(TempFolder::Exists(seenDatabase));  // deleted after the import
  EXPECT_NE(seenDictionary, before[2]);
  ExpectDatabaseAsBefore("after the import");
  EXPECT_EQ(ReadBytes(project), file);
  EXPECT_EQ(ReadBytes(before[0]), databaseBytes);
}

TEST_F(ImportProjectTest, TheCommandReadsTheHostsSystemsThenImportsTheFileTheUserPicks) {
  ASSERT_TRUE(WriteProject(project, SampleEntries()));
  transcript.clear();
  EXPECT_EQ(app->ImportProject(), 0);  // the file dialog cancelled
  EXPECT_EQ(fileDialogs, 1);
  EXPECT_EQ(app->DuctworkSystems.size(), 2u);
  EXPECT_EQ(transcript.text(), "");
  EXPECT_TRUE(server.Calls("CreatePart").empty());
  ExpectDatabaseAsBefore("file dialog cancelled");

  fileToPick = project;
  const size_t records = driver.Records().size();
  EXPECT_EQ(app->ImportProject(), 0);
  EXPECT_EQ(fileDialogs, 2);
  int dialogs = 0;
  for (size_t i = records; i < driver.Records().size(); ++i)
    if (driver.Records()[i].kind == uidriver::WindowKind::Dialog && driver.Records()[i].why == "shown") ++dialogs;
  EXPECT_EQ(dialogs, 1);  // the first block's, cancelled
  ExpectDatabaseAsBefore("file picked");

  // Without the host's systems nothing is asked.
  server.Stop();
  transcript.clear();
  EXPECT_EQ(app->ImportProject(), -1);
  EXPECT_EQ(fileDialogs, 2);
  EXPECT_EQ(transcript.text().rfind("\nKerlo Tarnvik plugin: Failed to get dyctwork systems ", 0), 0u)
      << transcript.text();
  ExpectDatabaseAsBefore("no host");
}

TEST_F(ImportProjectTest, ADescriptionWithoutBlocksImportsNothing) {
  ASSERT_TRUE(WriteProject(project, SampleEntries("<project/>")));
  ImportRun run = Import(project);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.dialogs, 0);
  EXPECT_EQ(run.hostCalls, 0u);
  ExpectDatabaseAsBefore("no blocks");
}

TEST_F(ImportProjectTest, ADownloadedDatabaseKeepsItsBytesAndTheUsersChoiceSurvives) {
  // The downloaded database open under the name the import's dictionary copy
  // would once have had, with the user's own local file chosen before.
  const std::string downloaded = env.temp.path() + "\\tmp\\Ker1.tmp";
  ASSERT_TRUE(TempFolder::WriteFile(downloaded, FixtureBytes("vendor")));
  ASSERT_EQ(app->ChangeDatabase(KERLO_DB_LOCAL, downloaded.c_str(), nullptr), 0);
  app->DatabaseType = KERLO_DB_INTERNET;
  strcpy(app->TK_DB_Internet_Name, downloaded.c_str());
  strcpy(app->TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
  RememberDatabase();

  ASSERT_TRUE(WriteProject(project, SampleEntries()));
  ImportRun run = Import(project);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.dialogs, 1);
  EXPECT_NE(seenDatabase, downloaded);
  EXPECT_NE(seenDictionary, downloaded);
  EXPECT_EQ(ReadBytes(downloaded), FixtureBytes("vendor"));
  ExpectDatabaseAsBefore("downloaded database");
  EXPECT_EQ(app->DatabaseType, static_cast<unsigned>(KERLO_DB_INTERNET));
  EXPECT_STREQ(app->TK_DB_Name, downloaded.c_str());
  EXPECT_STREQ(app->TK_DB_Local_Name, KerloAppEnvironment::DefaultDatabase().c_str());
}

TEST_F(ImportProjectTest, ATemporaryFolderWhoseNameDoesNotFitIsRefusedNotCut) {
  ASSERT_TRUE(WriteProject(project, SampleEntries()));
  char tmp[MAX_PATH] = "";
  ASSERT_GT(GetEnvironmentVariableA("TMP", tmp, sizeof tmp), 0u);
  const std::string longFolder = env.temp.path() + "\\" + std::string(240, 'f') + "\\";
  ASSERT_TRUE(SetEnvironmentVariableA("TMP", longFolder.c_str()));
  ASSERT_TRUE(SetEnvironmentVariableA("TEMP", longFolder.c_str()));
  ImportRun run = Import(project);
  SetEnvironmentVariableA("TMP", tmp);
  SetEnvironmentVariableA("TEMP", tmp);
  ExpectRefused(run, "long temporary folder");
  EXPECT_NE(run.printed.find(kReport + kNoDictionary), std::string::npos) << run.printed;
  EXPECT_NE(run.printed.find("the temporary copy cannot be made"), std::string::npos) << run.printed;
  ExpectDatabaseAsBefore("long temporary folder");
}

TEST_F(ImportProjectTest, APreviousDatabaseThatDoesNotOpenAgainLeavesNoCopyOpen) {
  // The previous database is a file of the user's that is spoilt while the
  // block is imported.
  const std::string own = env.temp.file("own.zvd");
  ASSERT_TRUE(TempFolder::WriteFile(own, FixtureBytes("vendor")));
  ASSERT_EQ(app->ChangeDatabase(KERLO_DB_LOCAL, own.c_str(), nullptr), 0);
  RememberDatabase();
  spoilWhenAsked = own;
  ASSERT_TRUE(WriteProject(project, SampleEntries()));
  ImportRun run = Import(project);
  EXPECT_EQ(run.result, 0);
  EXPECT_EQ(run.dialogs, 1);
  EXPECT_EQ(run.boxes, 1);  // "Can't open product database"
  EXPECT_LT(app->Database, 0);
  EXPECT_STREQ(app->TK_DB_Name, own.c_str());
  EXPECT_STREQ(app->TK_DB_Local_Name, own.c_str());
  EXPECT_STREQ(app->DictionaryPath, before[2].c_str());
  EXPECT_EQ(env.TempFiles(), tempFiles);
}

TEST_F(ImportProjectTest, NoFileOrNoArchiveIsRefusedWithTheFirstMessage) {
  ASSERT_TRUE(TempFolder::WriteFile(project, "a text file, not an archive"));
  for (const char* file : {static_cast<const char*>(nullptr), "Z:\\no\\such\\project.zip", project.c_str()}) {
    const std::string name = file ? file : "(null)";
    transcript.clear();
    EXPECT_EQ(app->ImportProjectFile(file), -1) << name;
    EXPECT_NE(transcript.text().find("the file is no ZIP archive or cannot be read"), std::string::npos) << name;
    EXPECT_NE(transcript.text().find(kReport + kNoDescription), std::string::npos) << transcript.text();
    ExpectDatabaseAsBefore(name);
  }
}

TEST_F(ImportProjectTest, FilesThatCannotBeUsedEndWithTheirMessage) {
  struct Case {
    const char* name;
    Entries entries;
    std::string message;  // after the report's operation
    std::string detail;   // a line before it, "" for none
  };
  const Entries good = SampleEntries();
  auto without = [&](size_t i) {
    Entries e = good;
    e.erase(e.begin() + static_cast<long>(i));
    return e;
  };
  auto renamed = [&](size_t i, const char* name) {
    Entries e = good;
    e[i].first = name;
    return e;
  };
  auto described = [&](const std::string& description) {
    Entries e = good;
    e[0].second = description;
    return e;
  };
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<block>";
  const Case cases[] = {
      {"no description", without(0), kNoDescription, "Project.xml of \"" + project + "\": the entry is missing"},
      {"no dictionary", without(1), kNoDictionary, "Tarnzvd.wlx of \"" + project + "\": the entry is missing"},
      {"no database", without(2), kNoDatabase, "Kerlo.zvd of \"" + project + "\": the entry is missing"},
      {"description under a folder", renamed(0, "project/Project.xml"), kNoDescription, "the entry is missing"},
      {"database with a path up", renamed(2, "../Kerlo.zvd"), kNoDatabase, "the entry is missing"},
      {"not the vendor's database", [&] { Entries e = good; e[2].second = FixtureBytes("other"); return e; }(),
       "Can not open database", ""},
      {"dictionary and database swapped",
       [&] { Entries e = good; std::swap(e[1].second, e[2].second); return e; }(), "Can not open database", ""},
      {"broken XML", described(Project(AllKinds()).substr(0, 200)), "XML parse error", ""},
      {"deep XML", described("<project>" + deep), "The project description nests too deeply.", ""},
      {"unknown element", described(Project(Block(kHood + "<duct/>"))), "Block 1, item 2: unknown item type duct",
       ""},
      {"record missing a child",
       described(Project(Block(kLight + Replaced(kDevice, "<airflow_ls>25.000</airflow_ls>", "")))),
       "Block 1, item 2 (device): no airflow_ls", ""},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteProject(project, c.entries)) << c.name;
    const std::string file = ReadBytes(project);
    ImportRun run = Import(project);
    ExpectRefused(run, c.name);
    EXPECT_NE(run.printed.find(kReport + c.message), std::string::npos) << c.name << ": " << run.printed;
    if (!c.detail.empty()) EXPECT_NE(run.printed.find(c.detail), std::string::npos) << c.name << ": " << run.printed;
    ExpectDatabaseAsBefore(c.name);
    EXPECT_EQ(ReadBytes(project), file) << c.name;
  }
  EXPECT_EQ(ReadBytes(before[0]), databaseBytes);
}

// Sets the uncompressed size the central directory states for the entry name.
void StateSize(std::string& archive, const std::string& name, uint32_t size) {
  size_t at = 0;
  while ((at = archive.find(std::string("PK\x01\x02", 4), at)) != std::string::npos) {
    uint16_t length;
    memcpy(&length, &archive[at + 28], 2);
    if (archive.compare(at + 46, length, name) == 0) {
      memcpy(&archive[at + 24], &size, 4);
      return;
    }
    at += 4;
  }
  ADD_FAILURE() << name << " not found";
}

TEST_F(ImportProjectTest, DamagedAndOversizedEntriesAreRefusedByName) {
  ASSERT_TRUE(WriteProject(project, SampleEntries()));
  const std::string intact = ReadBytes(project);
  struct Case {
    const char* name;
    std::string entry;
    uint32_t statedSize;  // 0: damage the entry's data instead
    std::string message, detail;
  };
  const Case cases[] = {
      {"description claims 3.75 GiB", "Project.xml", 0xF0000000u, kNoDescription, "larger than any project's"},
      {"database claims 3.75 GiB", "Kerlo.zvd", 0xF0000000u, kNoDatabase, "larger than any project's"},
      {"description's data damaged", "Project.xml", 0, kNoDescription, "damaged"},
  };
  for (const Case& c : cases) {
    std::string bytes = intact;
    if (c.statedSize) {
      StateSize(bytes, c.entry, c.statedSize);
    } else {
      for (size_t i = 45; i < 60; ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x55);  // the first entry's data
    }
    ASSERT_TRUE(TempFolder::WriteFile(project, bytes));
    ImportRun run = Import(project);
    ExpectRefused(run, c.name);
    EXPECT_NE(run.printed.find(kReport + c.message), std::string::npos) << c.name << ": " << run.printed;
    EXPECT_NE(run.printed.find(c.detail), std::string::npos) << c.name << ": " << run.printed;
    ExpectDatabaseAsBefore(c.name);
  }
}

// An entry packed by another tool with a method the reader does not take is
// refused by its name and method, and nothing of the file is imported.
TEST_F(ImportProjectTest, AnEntryStoredWithAMethodNotReadIsRefusedNamingTheMethod) {
  // What a bzip2 stream of "<project/>" holds (it begins "BZh9").
  const std::string bzip2(
      "\x42\x5a\x68\x39\x31\x41\x59\x26\x53\x59\x34\x32\x18\xf0\x00\x00\x00\x99\x80\x00\x00\x80\x05\x0a"
      "\x10\xd4\x00\x20\x00\x31\x00\x30\x20\x06\x9e\xa1\x53\x9a\x84\x1e\x2e\xe4\x8a\x70\xa1\x20\x68\x64"
      "\x31\xe0",
      50);
  struct Case {
    const char* name;
    size_t entry;  // of SampleEntries
    uint16_t method;
    std::string message;
  };
  const Case cases[] = {
      {"description in bzip2", 0, 12, kNoDescription},
      {"description in LZMA", 0, 14, kNoDescription},
      {"database in bzip2", 2, 12, kNoDatabase},
  };
  for (const Case& c : cases) {
    Entries entries = SampleEntries();
    if (c.entry == 0) entries[0].second = bzip2;
    DeleteFileA(project.c_str());
    for (const auto& entry : entries)
      ASSERT_TRUE(zip_fixtures::AddStoredEntry(project, entry.first.c_str(), entry.second)) << c.name;
    ASSERT_TRUE(zip_fixtures::StateMethod(project, entries[c.entry].first, c.method)) << c.name;
    ImportRun run = Import(project);
    ExpectRefused(run, c.name);
    EXPECT_NE(run.printed.find(kReport + c.message), std::string::npos) << c.name << ": " << run.printed;
    const std::string detail = entries[c.entry].first + " of \"" + project + "\": the entry is stored with compression method " +
                               std::to_string(c.method) + ", which this reader does not take";
    EXPECT_NE(run.printed.find(detail), std::string::npos) << c.name << ": " << run.printed;
    ExpectDatabaseAsBefore(c.name);
  }
  EXPECT_EQ(ReadBytes(before[0]), databaseBytes);
}

// A deterministic generator for the sweep (the same cases on every run).
struct Lcg {
  uint32_t state;
  uint32_t Next() { return state = state * 1664525u + 1013904223u; }
  size_t Below(size_t n) { return n ? Next() % n : 0; }
};

// Over a small real project file: truncation at every length, byte changes in
// the archive, byte changes inside each entry behind recomputed CRCs, the
// description cut at every length behind a whole archive, entries removed and
// swapped (the XML cases with their messages are in
// FilesThatCannotBeUsedEndWithTheirMessage). A broken file ends with the report and nothing sent to
// the host; a changed file that is still whole may be accepted (its dialog is
// cancelled). Either way the previous database is open again, unchanged.
TEST_F(ImportProjectTest, CorruptionSweep) {
  const Entries good = SampleEntries();
  ASSERT_TRUE(WriteProject(project, good));
  const std::string intact = ReadBytes(project);
  int refused = 0, accepted = 0, cases = 0;

  auto importBytes = [&](const std::string& bytes, bool mustRefuse, const std::string& what) {
    ++cases;
    ASSERT_TRUE(TempFolder::WriteFile(project, bytes));
    ImportRun run = Import(project);
    if (run.result < 0 || mustRefuse) {
      ExpectRefused(run, what);
      ++refused;
    } else {
      EXPECT_EQ(run.result, 0) << what;
      EXPECT_EQ(run.printed.find(kReport), std::string::npos) << what << ": " << run.printed;
      EXPECT_LE(run.dialogs, 1) << what;
      ++accepted;
    }
    ExpectDatabaseAsBefore(what);
  };
  auto importEntries = [&](const Entries& entries, bool mustRefuse, const std::string& what) {
    std::string file = env.temp.file("rebuilt.zip");
    ASSERT_TRUE(WriteProject(file, entries)) << what;
    importBytes(ReadBytes(file), mustRefuse, what);
  };

  for (size_t length = 0; length < intact.size(); ++length)
    importBytes(intact.substr(0, length), true, "cut at " + std::to_string(length));

  Lcg random{20080105u};
  // Samples: a changed file that is still whole opens the block's dialog, a
  // changed database a message box; each costs a tenth of a second or so.
  for (int i = 0; i < 150; ++i) {
    std::string bytes = intact;
    const size_t at = random.Below(bytes.size());
    bytes[at] = static_cast<char>(bytes[at] ^ (1 + random.Below(255)));
    importBytes(bytes, false, "archive byte " + std::to_string(at) + " changed");
  }
  const int changesPerEntry[] = {60, 20, 30};  // description, dictionary, database
  for (size_t entry = 0; entry < good.size(); ++entry) {
    for (int i = 0; i < changesPerEntry[entry]; ++i) {
      Entries entries = good;
      std::string& content = entries[entry].second;
      const size_t at = random.Below(content.size());
      content[at] = static_cast<char>(content[at] ^ (1 + random.Below(255)));
      importEntries(entries, false, entries[entry].first + " byte " + std::to_string(at) + " changed");
    }
  }
  // The description cut short behind a whole archive: never a part of it.
  for (size_t length = 0; length < good[0].second.size(); ++length) {
    Entries entries = good;
    entries[0].second.resize(length);
    importEntries(entries, true, "Project.xml cut at " + std::to_string(length));
  }
  for (size_t entry = 0; entry < good.size(); ++entry) {
    Entries entries = good;
    entries.erase(entries.begin() + static_cast<long>(entry));
    importEntries(entries, true, good[entry].first + " removed");
  }
  for (size_t a = 0; a < good.size(); ++a) {
    for (size_t b = a + 1; b < good.size(); ++b) {
      Entries entries = good;
      std::swap(entries[a].second, entries[b].second);
      importEntries(entries, true, good[a].first + " and " + good[b].first + " swapped");
    }
  }

  EXPECT_EQ(ReadBytes(before[0]), databaseBytes);
  // Nothing reached the host project: the accepted files' blocks were
  // cancelled after the version check.
  for (const std::string& method : server.Methods()) EXPECT_EQ(method, "GetVersion");
  printf("sweep: %d project files (archive of %zu bytes), %d refused, %d accepted\n", cases, intact.size(), refused,
         accepted);
}

}  // namespace
