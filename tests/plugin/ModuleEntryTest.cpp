// The plug-in module's entry: its commands and service come with the
// initialisation message and go with the unload message; other messages change
// nothing. The extra-module table loads, finds and frees modules of any count.
#include "DrawingSession.h"
#include "ExtraModules.h"
#include "KerloCommands.h"
#include "ModuleEntry.h"
#include "TempFolder.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// Keeps only the registered names that begin with the 10 characters "KRLO_CMDS " (the group name
// and one blank), so commands of other groups do not disturb the comparisons; the stub's order is
// kept.
std::vector<std::wstring> KerloCommandNames() {
  std::vector<std::wstring> out;
  for (const std::wstring& name : acstubCommandNames())
    if (name.compare(0, 10, L"KRLO_CMDS ") == 0) out.push_back(name);
  return out;
}

std::string CurrentDirectory() {
  char buffer[MAX_PATH] = "";
  // If the call fails or the path needs more than MAX_PATH characters, the buffer keeps its
  // initial empty string, so an empty result means no answer.
  GetCurrentDirectoryA(sizeof buffer, buffer);
  return buffer;
}

std::string ProgramFolder() {
  char path[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  std::string s = path;
  // Cuts at the last backslash, giving the folder without a trailing one: "C:\t\run.exe" gives
  // "C:\t". A path with no backslash comes back whole, since find_last_of then returns npos.
  return s.substr(0, s.find_last_of('\\'));
}

std::string Upper(std::string s) {
  // Windows paths compare without regard to case, so both sides of a path comparison are put in
  // capitals first; the copy is changed in place.
  CharUpperBuffA(&s[0], (DWORD)s.size());
  return s;
}

class ModuleEntryTest : public DrawingSession {
protected:
  // Sends the unload message after every test, so commands and the service registered by a test
  // that stopped early are gone before the next one starts; after a test that already unloaded,
  // this is a second unload.
  void TearDown() override {
    KerloEntryPoint(AcRx::kUnloadAppMsg, nullptr);
    DrawingSession::TearDown();
  }
};

// The commands the module registers, in the order of its command table.
const std::vector<std::wstring> kRegistered = {L"KRLO_CMDS KerloAddModule", L"KRLO_CMDS KerloAddSupply",
                                               L"KRLO_CMDS KerloAddExhaust", L"KRLO_CMDS KerloAddLight",
                                               L"KRLO_CMDS KerloAddInfo",     L"KRLO_CMDS KerloEdit",
                                               L"KRLO_CMDS KerloExportProject", L"KRLO_CMDS KerloImportProject"};

}  // namespace

TEST_F(ModuleEntryTest, InitialisationRegistersTheCommandsThatExistAndTheService) {
  std::string before = CurrentDirectory();
  EXPECT_EQ(KerloEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  // The whole list is compared in order, so a missing, extra or reordered command fails here.
  EXPECT_EQ(KerloCommandNames(), kRegistered);
  // The lookup is expected to succeed with the "_." prefix and in small letters, as well as with
  // the plain names below.
  EXPECT_EQ(acstubFindCommand(L"_.kerloaddmodule"), &KerloAddModule);
  EXPECT_EQ(acstubFindCommand(L"KerloAddSupply"), &KerloAddSupply);
  EXPECT_EQ(acstubFindCommand(L"KerloAddExhaust"), &KerloAddExhaust);
  EXPECT_EQ(acstubFindCommand(L"KerloAddLight"), &KerloAddLight);
  EXPECT_EQ(acstubFindCommand(L"KerloExportProject"), &KerloExportProject);
  EXPECT_EQ(acstubFindCommand(L"KerloImportProject"), &KerloImportProject);
  EXPECT_TRUE(acrxServiceIsRegistered(L"KRLO"));
  // The module is not loaded under its file name here: the folder stays.
  EXPECT_EQ(CurrentDirectory(), before);

  EXPECT_EQ(KerloEntryPoint(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
  EXPECT_EQ(KerloCommandNames(), std::vector<std::wstring>{});
  EXPECT_FALSE(acrxServiceIsRegistered(L"KRLO"));
}

// Loaded under its own file name, the module makes its folder the current one
// when it is initialised: files it names without a folder are found there.
TEST_F(ModuleEntryTest, InitialisationMakesTheModulesFolderTheCurrentOne) {
  const std::string before = CurrentDirectory();
  // Loaded by its file name from the program's folder, so the module has a path of its own, unlike
  // the linked-in entry point the other tests call.
  HMODULE module = LoadLibraryA((ProgramFolder() + "\\Kerlo_R25_x64.arx").c_str());
  ASSERT_NE(module, nullptr);
  // GetProcAddress returns a generic function pointer; going through void* makes the cast to the
  // entry point's signature.
  auto entry = reinterpret_cast<AcRx::AppRetCode (*)(AcRx::AppMsgCode, void*)>(
      reinterpret_cast<void*>(GetProcAddress(module, "acrxEntryPoint")));
  ASSERT_NE(entry, nullptr);
  {
    // The temporary folder is current only until initialisation moves away from it; leaving the
    // scope removes it after the unload.
    TempFolder elsewhere;
    ASSERT_TRUE(SetCurrentDirectoryA(elsewhere.path().c_str()));
    EXPECT_EQ(entry(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
    EXPECT_EQ(Upper(CurrentDirectory()), Upper(ProgramFolder()));
    EXPECT_EQ(entry(AcRx::kUnloadAppMsg, nullptr), AcRx::kRetOK);
  }
  // Put back so later tests start in the folder they expect.
  SetCurrentDirectoryA(before.c_str());
  FreeLibrary(module);
}

TEST_F(ModuleEntryTest, OtherMessagesChangeNothing) {
  ASSERT_EQ(KerloEntryPoint(AcRx::kInitAppMsg, nullptr), AcRx::kRetOK);
  // 99 stands for a code the entry point has no case for.
  for (AcRx::AppMsgCode message : {AcRx::kNullMsg, AcRx::kLoadDwgMsg, AcRx::kUnloadDwgMsg, AcRx::kQuitMsg,
                                   static_cast<AcRx::AppMsgCode>(99)}) {
    EXPECT_EQ(KerloEntryPoint(message, nullptr), AcRx::kRetOK) << message;
    EXPECT_EQ(KerloCommandNames(), kRegistered) << message;
    EXPECT_TRUE(acrxServiceIsRegistered(L"KRLO")) << message;
  }
}

TEST_F(ModuleEntryTest, AnExtraModuleThatFailsTakesTheCommandsAwayAgain) {
  ExtraModuleEntry table[] = {{"Missing640.dll", nullptr}};
  // One library that does not load is enough: initialisation reports an error and takes back what
  // it registered, so neither the commands nor the service remain.
  EXPECT_EQ(InitialiseKerloModule(nullptr, table, 1), AcRx::kRetError);
  EXPECT_EQ(KerloCommandNames(), std::vector<std::wstring>{});
  EXPECT_FALSE(acrxServiceIsRegistered(L"KRLO"));
  // The number after "Module not loaded:" is the failing entry's index in the table, counted from
  // 0.
  EXPECT_NE(Transcript().find("Errors in modules - Application not loaded\nModule not loaded: 0\n"), std::string::npos)
      << Transcript();
}

TEST(ModuleOwnFolder, FolderOfALoadedModuleOnly) {
  // Both buffers start as "x", so an empty string afterwards shows the function wrote it on
  // failure. The module is not loaded in this process under that name, giving -1; acstub.dll is,
  // and its folder is the program's.
  char folder[MAX_PATH] = "x";
  EXPECT_EQ(ModuleOwnFolder("Kerlo_R25_x64.arx", folder, sizeof folder), -1);
  EXPECT_STREQ(folder, "");
  EXPECT_EQ(ModuleOwnFolder("acstub.dll", folder, sizeof folder), 0);
  EXPECT_EQ(Upper(folder), Upper(ProgramFolder()));
  char small[4] = "x";
  // Four bytes cannot hold any folder path, so the result is -1 rather than a cut-off path.
  EXPECT_EQ(ModuleOwnFolder("acstub.dll", small, sizeof small), -1);
  EXPECT_STREQ(small, "");
}

TEST(ExtraModules, TheModuleTableIsEmpty) { EXPECT_EQ(g_extraModuleCount, 0); }

TEST(ExtraModules, ArxByTheFileNamesExtension) {
  // Decided by the last extension alone and without case: "arx" has no dot, and "tools.arx.dll"
  // ends in .dll.
  EXPECT_TRUE(IsArxFileName("Kerlo_R25_x64.arx"));
  EXPECT_TRUE(IsArxFileName("X.ARX"));
  EXPECT_FALSE(IsArxFileName("tools.arx.dll"));
  EXPECT_FALSE(IsArxFileName("arx"));
  EXPECT_FALSE(IsArxFileName(nullptr));
}

class ExtraModulesTest : public DrawingSession {};

TEST_F(ExtraModulesTest, LoadFindAndFree) {
  ExtraModuleEntry table[] = {{"Velmo640.dll", nullptr}, {"Formek640.dll", nullptr}};
  ASSERT_EQ(LoadExtraModules(table, 2, ProgramFolder().c_str()), 0) << Transcript();
  EXPECT_NE(table[0].handle, nullptr);
  // Names are matched by their beginning: "Formek" finds "Formek640.dll", and the empty name
  // matches every entry, so the first one in the table is returned.
  EXPECT_EQ(FindExtraModule(table, 2, "Formek"), table[1].handle);
  EXPECT_EQ(FindExtraModule(table, 2, "Sculvo"), nullptr);
  EXPECT_EQ(FindExtraModule(table, 2, ""), table[0].handle);
  FreeExtraModules(table, 2);
  EXPECT_EQ(table[0].handle, nullptr);
  EXPECT_EQ(table[1].handle, nullptr);
  // A run that succeeds prints nothing.
  EXPECT_EQ(Transcript(), "");
}

TEST_F(ExtraModulesTest, FirstFailureIsNamedAndFreesWhatWasLoaded) {
  ExtraModuleEntry table[] = {{"Velmo640.dll", nullptr}, {"Missing640.dll", nullptr}, {"Formek640.dll", nullptr}};
  std::string folder = ProgramFolder();
  // Loading stops at index 1: entry 0 is freed again and entry 2 is never loaded. The message
  // names the full path in capitals, with the system error number of the failed load.
  EXPECT_EQ(LoadExtraModules(table, 3, folder.c_str()), -1);
  EXPECT_EQ(table[0].handle, nullptr);
  EXPECT_EQ(table[2].handle, nullptr);
  EXPECT_EQ(Transcript(), "Error: 126 - cannot load dll-module <" + Upper(folder) +
                              "\\MISSING640.DLL>\nErrors in modules - Application not loaded\n"
                              "Module not loaded: 1\n");
}

TEST_F(ExtraModulesTest, AnApplicationThatDoesNotLoadIsTwo) {
  ExtraModuleEntry entry = {"Missing.arx", nullptr};
  // A file named .arx that does not load gives -2, where a library gives -1, and it has a message
  // of its own.
  EXPECT_EQ(LoadExtraModule(entry, ProgramFolder().c_str()), -2);
  EXPECT_NE(Transcript().find("cannot load arx-module: " + Upper(ProgramFolder()) + "\\MISSING.ARX\n"),
            std::string::npos)
      << Transcript();
}

TEST_F(ExtraModulesTest, ALibraryInAFolderNamedLikeAnApplicationLoadsAsALibrary) {
  TempFolder temp;
  // Only the file name's extension counts: a .dll in a folder named "tools.arx" is loaded as a
  // library.
  std::string folder = temp.path() + "\\tools.arx";
  ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
  ASSERT_TRUE(CopyFileA((ProgramFolder() + "\\Pictra640.dll").c_str(), (folder + "\\Pictra640.dll").c_str(), FALSE));
  ExtraModuleEntry entry = {"Pictra640.dll", nullptr};
  EXPECT_EQ(LoadExtraModule(entry, folder.c_str()), 0) << Transcript();
  EXPECT_NE(entry.handle, nullptr);
  FreeExtraModules(&entry, 1);
  EXPECT_EQ(entry.handle, nullptr);
}

TEST_F(ExtraModulesTest, APathTooLongOrWithoutAFolderIsRefused) {
  // 300 characters plus the file name exceed MAX_PATH, and the empty string and null give no
  // folder; each is refused with -1, and the handle stays null.
  std::string longFolder(300, 'a');
  for (const char* folder : {longFolder.c_str(), "", static_cast<const char*>(nullptr)}) {
    ExtraModuleEntry entry = {"Velmo640.dll", nullptr};
    EXPECT_EQ(LoadExtraModule(entry, folder), -1);
    EXPECT_EQ(entry.handle, nullptr);
  }
}
