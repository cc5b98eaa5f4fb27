// Entry point of every test program: no error dialogs from Windows or the C
// runtime may block an unattended run under Wine.
#include <gtest/gtest.h>

#include <windows.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOGPFAULTERRORBOX | SEM_NOOPENFILEERRORBOX);
  _set_error_mode(_OUT_TO_STDERR);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
