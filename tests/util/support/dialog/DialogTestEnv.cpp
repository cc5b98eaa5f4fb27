/*
 * Builds paths under the test program's folder and loads the dialog resource module a single time.
 */
#include "DialogTestEnv.h"

#include "ProgramFolder.h"

#include <commctrl.h>

std::string TestProgramFolder() { return ProgramFolder(); }

std::string DialogTestFile(const char* name) { return TestProgramFolder() + "dialogtest\\" + name; }

HMODULE LoadDialogTestModule() {
  // Runs only on the first call: common controls, date picker included, are registered before the
  // load, and later calls return this handle even when it is null.
  static HMODULE module = [] {
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    return LoadLibraryA(DialogTestFile("Kerlo_R25_x64.arx").c_str());
  }();
  return module;
}

std::string ScreenshotPath(const std::string& name) {
  return TestProgramFolder() + "..\\screenshots\\" + name + ".png";
}
