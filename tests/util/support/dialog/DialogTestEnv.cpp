#include "DialogTestEnv.h"

#include <commctrl.h>

std::string TestProgramFolder() {
  char path[MAX_PATH] = "";
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path, length < MAX_PATH ? length : 0);
  size_t slash = folder.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : folder.substr(0, slash + 1);
}

std::string DialogTestFile(const char* name) { return TestProgramFolder() + "dialogtest\\" + name; }

HMODULE LoadDialogTestModule() {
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
