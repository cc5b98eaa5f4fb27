// Where the dialog tests find their resource module, images and screenshot folder.
#pragma once
#include <windows.h>

#include <string>

// The test program's folder, with a trailing backslash.
std::string TestProgramFolder();
// A file of bin/dialogtest/ (the resource module, test.bmp, test.ico).
std::string DialogTestFile(const char* name);
// Loads bin/dialogtest/Kerlo_R25_x64.arx once, so that the framework finds the
// test template and images in "the plug-in module", and registers the common
// controls. NULL when it cannot be loaded.
HMODULE LoadDialogTestModule();
// <build>/kerlo/screenshots/<name>.png
std::string ScreenshotPath(const std::string& name);
