// Loading modules in-process: the test module registers its commands and service,
// unloading removes them; files that are no ObjectARX module are refused.
#include "support/DrawingFixture.h"

#include <windows.h>

namespace {
// Builds the path of a file in the test executable's folder. GetModuleFileNameW(nullptr) gives the
// executable's full path; everything after the last backslash is cut off and the name is appended.
// With no backslash, find_last_of returns npos, npos + 1 wraps to 0, and the result is the bare
// name.
std::wstring BinFile(const wchar_t* name) {
  wchar_t path[MAX_PATH];
  DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring p(path, n);
  return p.substr(0, p.find_last_of(L'\\') + 1) + name;
}
}  // namespace

using ModuleProtocol = DrawingTest;

TEST_F(ModuleProtocol, LoadRegistersAndUnloadRemoves) {
  std::wstring path = BinFile(L"acstub_testmod.arx");
  // The first load must give a positive result. ASSERT stops the test here, because every later
  // check needs the module in the process.
  ASSERT_GT(acedArxLoad(path.c_str()), 0);
  EXPECT_NE(GetModuleHandleW(L"acstub_testmod.arx"), nullptr);
  // Command lookup ignores case and also accepts the "_." prefix that scripts put before command
  // names.
  EXPECT_NE(acstubFindCommand(L"tinsert"), nullptr);
  EXPECT_NE(acstubFindCommand(L"_.TINSERT"), nullptr);
  EXPECT_TRUE(acrxServiceIsRegistered(L"ACSTUBTEST"));
  // A second load of a module that is already loaded reports RTNORM and does not load it again.
  EXPECT_EQ(acedArxLoad(path.c_str()), RTNORM);  // already loaded: not twice
  // While the module is loaded, other messages reach its entry point; kLoadDwgMsg falls to its
  // default branch, which returns kRetOK.
  EXPECT_EQ(acstubSendAppMessage(L"acstub_testmod.arx", AcRx::kLoadDwgMsg), AcRx::kRetOK);
  EXPECT_EQ(acedArxUnload(L"acstub_testmod.arx"), RTNORM);
  // The module's kUnloadAppMsg branch removed its whole command group, so the lookup fails in any
  // case.
  EXPECT_EQ(acstubFindCommand(L"TINSERT"), nullptr);
  EXPECT_FALSE(acrxServiceIsRegistered(L"ACSTUBTEST"));
  // Once the module is unloaded, a message sent to it by name gives -1 rather than an AppRetCode.
  EXPECT_EQ(acstubSendAppMessage(L"acstub_testmod.arx", 3), -1);
}

TEST_F(ModuleProtocol, FilesThatAreNoModuleAreRefused) {
  struct {
    const wchar_t* name;
    DWORD error;
  } cases[] = {{L"no_such_module.arx", ERROR_MOD_NOT_FOUND}, {L"acstub.dll", ERROR_PROC_NOT_FOUND}};
  for (auto& c : cases) {
    std::wstring path = BinFile(c.name);
    // Cleared first, so the check sees the error from this load and not one left over from an
    // earlier call.
    SetLastError(0);
    EXPECT_EQ(acedArxLoad(path.c_str()), RTERROR) << acstubToUtf8(c.name);
    EXPECT_EQ(GetLastError(), c.error) << acstubToUtf8(c.name);
  }
}

TEST_F(ModuleProtocol, FailedInitialisationUnloadsAndLeavesNoCommands) {
  // The test module reads this variable in kInitAppMsg after it has registered its commands, and
  // then returns kRetError.
  SetEnvironmentVariableW(L"ACSTUB_TESTMOD_FAIL_INIT", L"1");
  std::wstring path = BinFile(L"acstub_testmod.arx");
  SetLastError(0);
  EXPECT_EQ(acedArxLoad(path.c_str()), RTERROR);
  EXPECT_EQ(GetLastError(), (DWORD)ERROR_DLL_INIT_FAILED);
  // Cleared straight after the load, so later tests load the module normally.
  SetEnvironmentVariableW(L"ACSTUB_TESTMOD_FAIL_INIT", nullptr);
  EXPECT_EQ(GetModuleHandleW(L"acstub_testmod.arx"), nullptr);
  EXPECT_EQ(acstubFindCommand(L"TBUILD"), nullptr);  // its commands would call freed code
  // The count matches the twelve entries of the module's kCommands; init registered all of them
  // before it failed.
  EXPECT_NE(acstubEvents().find(L"removed 12 command(s) left by acstub_testmod.arx"), std::wstring::npos);
}

TEST_F(ModuleProtocol, CommandStackRefusesDuplicatesAndRemovesGroups) {
  AcEdCommandStack* stack = AcEdCommandStack::cast(acrxSysRegistry()->at(L"ACAD_REGISTERED_COMMANDS"));
  ASSERT_NE(stack, nullptr);
  AcRxFunctionPtr f = [] {};
  EXPECT_EQ(stack->addCommand(L"G1", L"Cmd", L"Cmd", ACRX_CMD_MODAL, f), Acad::eOk);
  // Names clash without regard to case, so "CMD" is refused and the first function stays
  // registered.
  EXPECT_EQ(stack->addCommand(L"G1", L"CMD", L"CMD", ACRX_CMD_MODAL, f), Acad::eDuplicateKey);
  EXPECT_EQ(acstubFindCommand(L"cmd"), f);
  EXPECT_EQ(stack->removeGroup(L"G1"), Acad::eOk);
  // Removing a group that is already gone reports eKeyNotFound.
  EXPECT_EQ(stack->removeGroup(L"G1"), Acad::eKeyNotFound);
  EXPECT_EQ(acstubFindCommand(L"Cmd"), nullptr);
}

TEST_F(ModuleProtocol, ServiceRemovedFromTheDictionaryIsTheCallersToDelete) {
  AcRxObject* service = acrxRegisterService(L"SVC");
  ASSERT_NE(service, nullptr);
  AcRxDictionary* services = AcRxDictionary::cast(acrxSysRegistry()->at(L"ServiceDictionary"));
  EXPECT_EQ(services->at(L"SVC"), service);
  // remove hands the object back without deleting it; from then on the caller owns it. The test
  // module's kUnloadAppMsg branch relies on this.
  EXPECT_EQ(services->remove(L"SVC"), service);
  delete service;
  EXPECT_EQ(services->remove(L"SVC"), nullptr);
  // The address of a local service pointer is not an application id, so unlocking fails.
  EXPECT_FALSE(acrxUnlockApplication(&service));  // not an application
}

TEST_F(ModuleProtocol, MenusLoadOnlyWhenPresentAndNotTwice) {
  std::wstring present = BinFile(L"acstub.dll"), missing = BinFile(L"missing.cuix");
  EXPECT_FALSE(acedLoadPartialMenu(missing.c_str()));
  // Unloading a menu that was never loaded returns false.
  EXPECT_FALSE(acedUnloadPartialMenu(present.c_str()));
  // acstub.dll serves only as a file that exists; loading it as a menu succeeds.
  EXPECT_TRUE(acedLoadPartialMenu(present.c_str()));
  // A second load of the same path is refused while the first is still loaded.
  EXPECT_FALSE(acedLoadPartialMenu(present.c_str()));
  EXPECT_TRUE(acedUnloadPartialMenu(present.c_str()));
}

TEST_F(ModuleProtocol, MainWindowIsARealTopLevelWindow) {
  HWND main = adsw_acadMainWnd();
  ASSERT_TRUE(IsWindow(main));
  // No parent and no owner, so the main window is top-level. The test module's message box and
  // save dialog are owned by it.
  EXPECT_EQ(GetParent(main), nullptr);
  EXPECT_EQ(GetWindow(main, GW_OWNER), nullptr);
  EXPECT_EQ(adsw_acadMainWnd(), main);
  RECT r;
  EXPECT_TRUE(GetWindowRect(main, &r));
  EXPECT_GT(r.right - r.left, 0);
}
