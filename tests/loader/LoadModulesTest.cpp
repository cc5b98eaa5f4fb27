// The loader brings in the libraries and the plug-in in their fixed order,
// stops at the first failure and frees what it loaded.
#include <gtest/gtest.h>

#include <acad/AcRx.h>
#include <acad/acstubHost.h>
#include <acad/acutPrint.h>

#include "TempFolder.h"

#include <windows.h>

#include <string>
#include <vector>

namespace {

// This is the order the loader is expected to load these modules in. ModuleLines and the
// missing-library test both build their expected transcript from it.
const char* const kLibraries[] = {"Velmo640.dll",  "Formek640.dll", "Pictra640.dll",
                                  "Sculvo640.dll", "ZVD129x64.dll", "Tarnvik.Plugins.Statistics.Wrapper.dll"};

// The folder of the running test executable, where the built modules are copied from. Everything
// from the last backslash on, the file name, is dropped.
std::string BinFolder() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string s(path, n);
  return s.substr(0, s.find_last_of('\\'));
}

// The first call with a null buffer only returns the length. The copy then gets n + 1 bytes so the
// terminator fits, and resize removes the terminator again.
std::string Transcript() {
  size_t n = acstubTranscript(nullptr, 0);
  std::string text(n + 1, '\0');
  acstubTranscript(&text[0], text.size());
  text.resize(n);
  return text;
}

// The loader's error messages carry paths in upper case, so expected paths are upper-cased the
// same way in place.
std::string Upper(std::string s) {
  CharUpperBuffA(&s[0], (DWORD)s.size());
  return s;
}

// Each char becomes one wchar_t with the same code value.
std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// Application names are compared without regard to case.
bool HasApp(const wchar_t* name) {
  for (const std::wstring& app : acstubLoadedApps())
    if (_wcsicmp(app.c_str(), name) == 0) return true;
  return false;
}

// An installation folder holding copies of the modules; a small application
// module of the stand-in's tests plays the plug-in.
class InstallFolder {
public:
  // An empty sub uses the temporary folder itself; otherwise a subfolder such as "tools.arx" is
  // used. The test module is copied under the plug-in's file name.
  explicit InstallFolder(const std::string& sub = "") {
    folder_ = sub.empty() ? temp_.path() : temp_.file(sub.c_str());
    CreateDirectoryA(folder_.c_str(), nullptr);
    Copy("Kerlo_Load_R25_x64.arx", "Kerlo_Load_R25_x64.arx");
    for (const char* lib : kLibraries) Copy(lib, lib);
    Copy("acstub_testmod.arx", "Kerlo_R25_x64.arx");
  }
  void Remove(const char* name) { DeleteFileA((folder_ + "\\" + name).c_str()); }
  std::string Path(const char* name) const { return folder_ + "\\" + name; }
  const std::string& folder() const { return folder_; }

private:
  // An ASSERT in a void helper returns only from Copy, but the failure is still recorded for the
  // test, with the source name attached.
  void Copy(const char* from, const char* to) {
    ASSERT_TRUE(CopyFileA((BinFolder() + "\\" + from).c_str(), Path(to).c_str(), FALSE)) << from;
  }
  TempFolder temp_;
  std::string folder_;
};

class Loader : public testing::Test {
protected:
  // The transcript is turned off and cleared so each test sees only its own output. PROGRAMDATA
  // points to an empty temporary folder, so the menu search finds only what the test puts there.
  void SetUp() override {
    acstubEchoTranscript(0);
    acstubClearTranscript();
    // The loader reads the C runtime's copy of the environment.
    _putenv_s("PROGRAMDATA", programData_.path().c_str());
  }
  // The tests take a result above 0 as a successful load.
  int Load(const InstallFolder& install) {
    return acedArxLoad(Wide(install.Path("Kerlo_Load_R25_x64.arx")).c_str());
  }
  TempFolder programData_;
};

// One "module: " line per library, in kLibraries order, then the plug-in's line.
std::string ModuleLines() {
  std::string lines;
  for (const char* lib : kLibraries) lines += std::string("module: ") + lib + "\n";
  return lines + "module: Kerlo_R25_x64.arx\n";
}

}  // namespace

TEST_F(Loader, LoadsEveryModuleInOrderAndAnnouncesSuccess) {
  InstallFolder install;
  EXPECT_GT(Load(install), 0);
  // The module lines are followed by an empty line and then the success message.
  EXPECT_EQ(Transcript(), ModuleLines() + "\nKerlo Tarnvik plugin successfully loaded.\n");
  for (const char* lib : kLibraries) EXPECT_NE(GetModuleHandleA(lib), nullptr) << lib;
  EXPECT_TRUE(HasApp(L"Kerlo_R25_x64.arx"));
}

// Pictra640.dll is the third library, so the transcript stops after its line. Velmo and Formek had
// been loaded and must be freed again.
TEST_F(Loader, MissingLibraryStopsTheSequenceAndFreesWhatWasLoaded) {
  InstallFolder install;
  install.Remove("Pictra640.dll");
  // The loader stays loaded and reports success to AutoCAD.
  EXPECT_GT(Load(install), 0);
  char expectedError[600];
  // The message carries ERROR_MOD_NOT_FOUND as a decimal number and the full path in upper case.
  snprintf(expectedError, sizeof expectedError, "Error: %d - cannot load dll-module <%s>\n",
           (int)ERROR_MOD_NOT_FOUND, Upper(install.Path("Pictra640.dll")).c_str());
  EXPECT_EQ(Transcript(), std::string("module: Velmo640.dll\nmodule: Formek640.dll\nmodule: Pictra640.dll\n") +
                              expectedError + "Errors in modules - Application not loaded\n");
  EXPECT_EQ(GetModuleHandleA("Velmo640.dll"), nullptr);
  EXPECT_EQ(GetModuleHandleA("Formek640.dll"), nullptr);
  EXPECT_FALSE(HasApp(L"Kerlo_R25_x64.arx"));
}

TEST_F(Loader, MissingPluginIsReportedAfterAllLibraries) {
  InstallFolder install;
  install.Remove("Kerlo_R25_x64.arx");
  EXPECT_GT(Load(install), 0);
  std::string text = Transcript();
  // rfind with position 0 can only match at the start, so this checks that the transcript begins
  // with every module line.
  EXPECT_EQ(text.rfind(ModuleLines(), 0), 0u) << text;
  EXPECT_NE(text.find("cannot load arx-module: " + Upper(install.Path("Kerlo_R25_x64.arx")) + "\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Errors in modules - Application not loaded\n"), std::string::npos);
  // All the libraries had loaded before the plug-in failed; each must be freed again.
  for (const char* lib : kLibraries) EXPECT_EQ(GetModuleHandleA(lib), nullptr) << lib;
}

// After the unload message only the libraries are gone; the plug-in stays registered as an
// application.
TEST_F(Loader, UnloadFreesTheLibrariesButNotThePlugin) {
  InstallFolder install;
  ASSERT_GT(Load(install), 0);
  ASSERT_NE(GetModuleHandleA("Velmo640.dll"), nullptr);
  EXPECT_EQ(acstubSendAppMessage(L"Kerlo_Load_R25_x64.arx", AcRx::kUnloadAppMsg), AcRx::kRetOK);
  // The plug-in module imports none of them here, so freeing drops them.
  for (const char* lib : kLibraries) EXPECT_EQ(GetModuleHandleA(lib), nullptr) << lib;
  EXPECT_TRUE(HasApp(L"Kerlo_R25_x64.arx"));
}

TEST_F(Loader, UnlocksItselfAndRegistersAsMdiAware) {
  InstallFolder install;
  ASSERT_GT(Load(install), 0);
  EXPECT_FALSE(acrxApplicationIsLocked(L"Kerlo_Load_R25_x64.arx"));
  std::wstring events = acstubEvents();
  EXPECT_NE(events.find(L"MDI"), std::wstring::npos) << std::string(events.begin(), events.end());
}

// The menu is found at PROGRAMDATA\Kerlo\Kerlo Tarnvik plugin for AutoCAD\Kerlo.cuix as well as
// beside the loader. Only the first of these is loaded, and exactly one menu in all.
TEST_F(Loader, MenuUnderProgramDataWinsOverTheLoadersCopy) {
  InstallFolder install;
  TempFolder::WriteFile(install.Path("Kerlo.cuix"), "menu");
  std::string vendorFolder = programData_.file("Kerlo");
  CreateDirectoryA(vendorFolder.c_str(), nullptr);
  vendorFolder += "\\Kerlo Tarnvik plugin for AutoCAD";
  CreateDirectoryA(vendorFolder.c_str(), nullptr);
  TempFolder::WriteFile(vendorFolder + "\\Kerlo.cuix", "menu");

  ASSERT_GT(Load(install), 0);
  std::vector<std::wstring> menus = acstubLoadedMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(_wcsicmp(menus[0].c_str(), Wide(vendorFolder + "\\Kerlo.cuix").c_str()), 0);
}

TEST_F(Loader, MenuBesideTheLoaderWhenProgramDataHasNone) {
  InstallFolder install;
  TempFolder::WriteFile(install.Path("Kerlo.cuix"), "menu");
  ASSERT_GT(Load(install), 0);
  std::vector<std::wstring> menus = acstubLoadedMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(_wcsicmp(menus[0].c_str(), Wide(install.Path("Kerlo.cuix")).c_str()), 0);
}

// With PROGRAMDATA gone, the loader falls back to the copy beside itself and does not try a path
// at the drive root.
TEST_F(Loader, NoMenuFromTheDriveRootWithoutProgramData) {
  InstallFolder install;
  TempFolder::WriteFile(install.Path("Kerlo.cuix"), "menu");
  _putenv_s("PROGRAMDATA", "");  // removes the variable
  ASSERT_EQ(getenv("PROGRAMDATA"), nullptr);
  ASSERT_GT(Load(install), 0);
  // No load or unload of "\Kerlo\..." at the root of the current drive.
  std::wstring events = acstubEvents();
  EXPECT_EQ(events.find(L"PartialMenu \\Kerlo"), std::wstring::npos) << std::string(events.begin(), events.end());
  std::vector<std::wstring> menus = acstubLoadedMenus();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(_wcsicmp(menus[0].c_str(), Wide(install.Path("Kerlo.cuix")).c_str()), 0);
}

// A folder named "tools.arx" in the path must not turn the .dll libraries into application loads.
TEST_F(Loader, FolderNamedLikeAnApplicationStillLoadsLibrariesAsLibraries) {
  // Only a module's own file name decides how it loads, not ".arx" in a folder.
  InstallFolder install("tools.arx");
  EXPECT_GT(Load(install), 0);
  EXPECT_EQ(Transcript(), ModuleLines() + "\nKerlo Tarnvik plugin successfully loaded.\n");
  EXPECT_NE(GetModuleHandleA("Velmo640.dll"), nullptr);
}

// The loader is loaded here directly, with no host load. An unload message before any load must
// leave Velmo640.dll loaded, since only the test holds it. The null message also returns 0.
TEST(LoaderEntry, UnloadWithoutLoadFreesNothing) {
  HMODULE loader = LoadLibraryA("Kerlo_Load_R25_x64.arx");
  ASSERT_NE(loader, nullptr);
  typedef int (*EntryPoint)(int, void*);
  EntryPoint entry = reinterpret_cast<EntryPoint>(reinterpret_cast<void*>(GetProcAddress(loader, "acrxEntryPoint")));
  ASSERT_NE(entry, nullptr);
  HMODULE velmo = LoadLibraryA("Velmo640.dll");  // held by the test, not by the loader
  EXPECT_EQ(entry(AcRx::kUnloadAppMsg, nullptr), 0);
  EXPECT_EQ(GetModuleHandleA("Velmo640.dll"), velmo);
  EXPECT_EQ(entry(AcRx::kNullMsg, nullptr), 0);
  FreeLibrary(velmo);
  FreeLibrary(loader);
}

TEST(LoaderExports, StatisticsClassMembersAreExported) {
  HMODULE loader = LoadLibraryA("Kerlo_Load_R25_x64.arx");
  ASSERT_NE(loader, nullptr);
  // Each name must be found by GetProcAddress exactly as written.
  const char* names[] = {"_ZN10PluginStatC1Ev",     "_ZN10PluginStatC1ERKS_", "_ZN10PluginStatC1EOS_",
                         "_ZN10PluginStataSERKS_", "_ZN10PluginStataSEOS_",  "_ZN10PluginStatD1Ev",
                         "_ZN31TarnvikPluginsStatisticsWrapperaSERKS_", "acrxGetApiVersion"};
  for (const char* name : names) EXPECT_NE(GetProcAddress(loader, name), nullptr) << name;
  FreeLibrary(loader);
}
