// The project export as a user runs it: selections answered on the command
// line, the file named in the save dialog. The archive and its description,
// the failures reported under their operation, and the files the export packs
// never written over.
#include "DialogRun.h"
#include "DrawingSession.h"
#include "DrawingTexts.h"
#include "InfoXData.h"
#include "KerloApp.h"
#include "KerloAppEnvironment.h"
#include "TempFolder.h"
#include "ZipArchive.h"
#include "ZipFixtures.h"

#include <acad/AcDbEntities.h>
#include <ticpp.h>

#include <windows.h>

#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using uidriver::Action;
using zip_fixtures::EntryNames;

const char kHood[] =
    "<hood HoodLength_mm=\"2400\" HoodHeightOfTop_mm=\"2100\"><wlx_class_id>OTP</wlx_class_id>"
    "<family_id>HMI-*</family_id><product_id>HMI-1500</product_id>"
    "<svdparams>L=2400;W=1200;H=555;</svdparams></hood>";

std::string Bytes(const std::string& path) {
  std::string bytes;
  return TempFolder::ReadFile(path, bytes) ? bytes : "(missing)";
}

class ExportProjectTest : public DrawingSession {
protected:
  void SetUp() override {
    DrawingSession::SetUp();
    app_.reset(new KerloApp);
    ASSERT_GE(app_->Database, 0);
    strcpy(app_->HoodHeightOfTop_mm, "2100");
  }
  void TearDown() override {
    app_.reset();
    DrawingSession::TearDown();
  }

  // A hood placed at (1000, 2000) turned by degrees.
  AcDbObjectId PlaceHood(const char* degrees) {
    Answer("point 1000,2000");
    Answer(std::string("angle ") + degrees);
    AcDbObjectId id;
    EXPECT_EQ(app_->InsertBlockFromZVD(kHood, id), 0) << Transcript();
    return id;
  }
  // An object of the drawing carrying record.
  AcDbObjectId WithRecord(AcDbEntity* entity, const char* record) {
    AcDbObjectId id = AddToModelSpace(entity);
    ticpp::Document document;
    document.Parse(record);
    EXPECT_EQ(WriteXData(app_.get(), id, document.FirstChildElement()), 0);
    return id;
  }
  // The export with one selection of the objects, then Enter; the file
  // dialog answered with the actions.
  DialogRun Export(const std::vector<AcDbObjectId>& objects, const std::vector<Action>& fileDialog) {
    std::string handles;
    for (AcDbObjectId id : objects) handles += " " + ObjectIdToHandleText(id);
    Answer("select" + handles);
    Answer("select Enter");
    return RunDialogWith(fileDialog, [this](std::string*) { return app_->ExportProject(); });
  }
  // Makes a copy of the sample database the open one; its path.
  std::string OpenDatabaseCopy() {
    const std::string copy = folder_.file("Kerlo_copy.zvd");
    EXPECT_TRUE(CopyFileA(KerloAppEnvironment::DefaultDatabase().c_str(), copy.c_str(), FALSE));
    EXPECT_EQ(app_->ChangeDatabase(KERLO_DB_LOCAL, copy.c_str(), nullptr), KERLO_DB_OK);
    EXPECT_STREQ(app_->TK_DB_Name, copy.c_str());
    return copy;
  }
  // The app's dictionary made a copy of its own; its path.
  std::string DictionaryCopy() {
    const std::string copy = folder_.file("Tarnzvd_copy.wlx");
    EXPECT_TRUE(CopyFileA(app_->DictionaryPath, copy.c_str(), FALSE));
    strcpy(app_->DictionaryPath, copy.c_str());
    return copy;
  }

  KerloAppEnvironment environment_;
  TempFolder folder_;
  std::unique_ptr<KerloApp> app_;
};

}  // namespace

TEST_F(ExportProjectTest, ABlockTurnedThreeQuartersIsExportedWithoutASignedZero) {
  const AcDbObjectId hood = PlaceHood("270");
  const std::string file = folder_.file("project.zip");
  DialogRun run = Export({hood}, {Action::File(file)});
  ExpectCleanRun(run);
  ASSERT_EQ(run.result, 0) << Transcript();
  std::string description;
  ASSERT_EQ(UnzipToString(file.c_str(), "Project.xml", description), 0);
  ticpp::Document document;
  document.Parse(description);
  ticpp::Element item = document.FirstChildElement().FirstChildElement("block").FirstChildElement();
  EXPECT_EQ(item.Value(), "hood");
  EXPECT_EQ(item.GetAttribute("direction"), "0.00000 -1.00000 0.00000");
  EXPECT_EQ(item.GetAttribute("normal"), "0.00000 0.00000 1.00000");
  EXPECT_EQ(description.find("-0"), std::string::npos) << description;
  // The packed files are the dictionary and the open database, whole.
  const std::string packed[][2] = {{"Tarnzvd.wlx", app_->DictionaryPath}, {"Kerlo.zvd", app_->TK_DB_Name}};
  for (const auto& entry : packed) {
    const std::string copy = folder_.file(entry[0]);
    ASSERT_EQ(UnzipToFile(file.c_str(), entry[0].c_str(), copy.c_str()), 0);
    EXPECT_EQ(Bytes(copy), Bytes(entry[1])) << entry[0];
  }
}

TEST_F(ExportProjectTest, WithoutAnOpenDatabaseNothingIsAskedOrWritten) {
  PlaceHood("0");
  acstubClearTranscript();
  const xvdb open = app_->Database;
  app_->Database = -1;
  DialogRun run = RunDialogWith({}, [this](std::string*) { return app_->ExportProject(); });
  app_->Database = open;
  EXPECT_EQ(run.result, -1);
  EXPECT_EQ(Transcript(), "\nKerlo Tarnvik plugin: ExportProject Can't open project database\n");
  EXPECT_TRUE(run.records.empty()) << "no dialog is shown";
  EXPECT_EQ(acstubTakeRemainingAnswers().size(), 0u) << "no selection is asked for";
  EXPECT_EQ(folder_.fileCount(), 0);
}

TEST_F(ExportProjectTest, ARecordOnAnObjectThatIsNeitherABlockNorATextFailsTheExport) {
  const AcDbObjectId hood = PlaceHood("0");
  const AcDbObjectId line = WithRecord(new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)), kHood);
  acstubClearTranscript();
  Answer("select " + ObjectIdToHandleText(hood) + " " + ObjectIdToHandleText(line));
  DialogRun run = RunDialogWith({}, [this](std::string*) { return app_->ExportProject(); });
  EXPECT_EQ(run.result, -1);
  const std::string printed = Transcript();
  EXPECT_NE(printed.find("Kerlo Tarnvik plugin: ExportBlock Can't get block reference, text or mtext object"),
            std::string::npos)
      << printed;
  EXPECT_NE(printed.find("Kerlo Tarnvik plugin: ExportProject Can't export block"), std::string::npos) << printed;
  EXPECT_TRUE(run.records.empty()) << "no file is asked for";
  EXPECT_EQ(folder_.fileCount(), 0);
}

// A target that is the dictionary or the open database, under any of its
// names, is refused before anything is written: the file keeps its bytes and
// the export leaves nothing behind.
TEST_F(ExportProjectTest, TheDictionaryAndTheOpenDatabaseAreNeverWrittenOver) {
  const AcDbObjectId hood = PlaceHood("0");
  const std::string dictionary = DictionaryCopy();
  const std::string database = OpenDatabaseCopy();
  const std::string dictionaryBytes = Bytes(dictionary), databaseBytes = Bytes(database);
  const std::string linked = folder_.file("linked.zvd");
  ASSERT_TRUE(CreateHardLinkA(linked.c_str(), database.c_str(), nullptr));

  struct Case {
    const char* name;
    std::string target;
    std::string message;
  };
  const std::string overDictionary = "Can't write the project file over the Tarnvik dictionary " + dictionary;
  const std::string overDatabase = "Can't write the project file over the open product database " + database;
  std::string upper = database;
  for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
  const Case cases[] = {
      {"the dictionary", dictionary, overDictionary},
      {"the database", database, overDatabase},
      {"the database in capitals", upper, overDatabase},
      {"the database through its folder's parent", folder_.path() + "\\..\\" +
                                                      folder_.path().substr(folder_.path().rfind('\\') + 1) +
                                                      "\\Kerlo_copy.zvd",
       overDatabase},
      {"a hard link to the database", linked, overDatabase},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    acstubClearTranscript();
    // The save dialog asks before it names an existing file.
    DialogRun run = Export({hood}, {Action::File(c.target), Action::MsgBox(IDYES)});
    EXPECT_EQ(run.result, -1);
    EXPECT_NE(Transcript().find("Kerlo Tarnvik plugin: ExportProject " + c.message), std::string::npos)
        << Transcript();
    EXPECT_EQ(Bytes(dictionary), dictionaryBytes);
    EXPECT_EQ(Bytes(database), databaseBytes);
    EXPECT_EQ(Bytes(linked), databaseBytes);
  }
  // The open database still answers.
  EXPECT_EQ(app_->ChangeDatabase(KERLO_DB_LOCAL, database.c_str(), nullptr), KERLO_DB_OK);
  app_.reset();  // closes the copy before the folder goes
}

// A dictionary or database that cannot be read whole is found before the
// target is made: the file the user named is neither made nor replaced.
TEST_F(ExportProjectTest, APackedFileThatCannotBeReadLeavesTheTargetAlone) {
  const AcDbObjectId hood = PlaceHood("0");
  const std::string target = folder_.file("project.zip");
  ASSERT_TRUE(TempFolder::WriteFile(target, "an earlier project"));
  strcpy(app_->DictionaryPath, folder_.file("missing.wlx").c_str());
  DialogRun run = Export({hood}, {Action::File(target), Action::MsgBox(IDYES)});
  EXPECT_EQ(run.result, -1);
  EXPECT_NE(Transcript().find("Kerlo Tarnvik plugin: ExportProject Can't add Tarnvik dictionary to zip file"),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(Bytes(target), "an earlier project");
}

// Exporting again over an earlier project file makes the archive new: the
// earlier entries are replaced, not added to, and the export leaves no file
// of its own beside it.
TEST_F(ExportProjectTest, AnEarlierProjectFileIsReplacedByAWholeNewOne) {
  const AcDbObjectId hood = PlaceHood("0");
  const std::string target = folder_.file("project.zip");
  const std::string earlier = "<project><block/></project>";
  ASSERT_EQ(ZipAddBuffer(target.c_str(), "Project.xml", earlier.data(), static_cast<unsigned>(earlier.size())), 0);
  ASSERT_EQ(ZipAddBuffer(target.c_str(), "Old.txt", "old", 3), 0);
  DialogRun run = Export({hood}, {Action::File(target), Action::MsgBox(IDYES)});
  ExpectCleanRun(run);
  ASSERT_EQ(run.result, 0) << Transcript();
  EXPECT_EQ(EntryNames(target), (std::vector<std::string>{"Project.xml", "Tarnzvd.wlx", "Kerlo.zvd"}));
  std::string description;
  ASSERT_EQ(UnzipToString(target.c_str(), "Project.xml", description), 0);
  EXPECT_NE(description.find("<hood "), std::string::npos) << description;
  EXPECT_EQ(folder_.fileCount(), 1);
}

// A file that another program holds open (and does not let go) is not
// replaced: the new archive is removed and the file keeps its bytes.
TEST_F(ExportProjectTest, ATargetThatCannotBeReplacedIsLeftAsItWas) {
  const AcDbObjectId hood = PlaceHood("0");
  const std::string target = folder_.file("project.zip");
  const std::string earlier = "<project/>";
  ASSERT_EQ(ZipAddBuffer(target.c_str(), "Project.xml", earlier.data(), static_cast<unsigned>(earlier.size())), 0);
  const std::string bytes = Bytes(target);
  HANDLE held = CreateFileA(target.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  DialogRun run = Export({hood}, {Action::File(target), Action::MsgBox(IDYES)});
  CloseHandle(held);
  EXPECT_EQ(run.result, -1);
  EXPECT_NE(Transcript().find("Kerlo Tarnvik plugin: ExportProject Can't replace the file " + target),
            std::string::npos)
      << Transcript();
  EXPECT_EQ(Bytes(target), bytes);
  EXPECT_EQ(folder_.fileCount(), 1) << "the new archive is removed";
}

// Run under a limit on the size of written files (the test
// plugin_ExportProjectUnderFileSizeLimit): the project file cannot grow past
// it, as on a full disk. An earlier project file of the chosen name keeps its
// bytes, and the new, half-written file is removed.
TEST_F(ExportProjectTest, AWriteFailureLeavesTheFolderAsItWas) {
  const char* limitText = getenv("KERLO_FILE_SIZE_LIMIT");
  if (!limitText) GTEST_SKIP() << "runs under a limit on the size of written files only";
  const size_t limit = strtoul(limitText, nullptr, 10);
  // The limit is in force.
  const std::string probe = folder_.file("probe.bin");
  EXPECT_FALSE(TempFolder::WriteFile(probe, std::string(2 * limit, 'p'))) << "the limit is not in force: " << Bytes(probe).size();
  DeleteFileA(probe.c_str());

  const AcDbObjectId hood = PlaceHood("0");
  const std::string target = folder_.file("project.zip");
  struct Case {
    const char* name;
    bool earlier;  // an earlier project file in place, replaced with "yes"
  };
  for (const Case c : {Case{"a new file", false}, Case{"over an earlier project file", true}}) {
    SCOPED_TRACE(c.name);
    DeleteFileA(target.c_str());
    std::vector<Action> fileDialog = {Action::File(target)};
    std::string earlier;
    if (c.earlier) {
      const std::string description = "<project><block/></project>";
      ASSERT_EQ(ZipAddBuffer(target.c_str(), "Project.xml", description.data(),
                             static_cast<unsigned>(description.size())),
                0);
      earlier = Bytes(target);
      fileDialog.push_back(Action::MsgBox(IDYES));  // the save dialog asks before it names an existing file
    }
    acstubClearTranscript();
    DialogRun run = Export({hood}, fileDialog);
    ExpectCleanRun(run);
    EXPECT_EQ(run.result, -1);
    EXPECT_NE(Transcript().find("Kerlo Tarnvik plugin: ExportProject Can't add Tarnvik dsatabse to zip file"),
              std::string::npos)
        << Transcript();
    EXPECT_EQ(TempFolder::Exists(target), c.earlier);
    if (c.earlier) {
      EXPECT_EQ(Bytes(target), earlier);
    }
    EXPECT_EQ(folder_.fileCount(), c.earlier ? 1 : 0) << "nothing else is left in the folder";
  }
}
