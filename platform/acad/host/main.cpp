// acadhost: plays AutoCAD's part for the product's modules. It loads modules,
// runs their commands by name from a script (or the console), answers their
// requests from the script's answers and writes what happened at exit.
//
//   acadhost [--script FILE] [--open DRAWING.dxf] [--save DRAWING.dxf]
//            [--transcript FILE] [--dialogs FILE] [--dump FILE] [--events FILE] [--show]
//            [--dialog-timeout MS]
#include "HostSession.h"

#include <objbase.h>
#include <stdio.h>

int wmain(int argc, wchar_t** argv) {
  acadhost::Options options;
  std::string error;
  if (!acadhost::ParseOptions(argc, argv, options, error)) {
    fprintf(stderr, "acadhost: %s\n", error.c_str());
    return 2;
  }
  // The product talks to its host product's automation server through COM.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  int rc;
  {
    acadhost::Session session(options);
    acadhost::InstallCrashReport(&session);
    rc = session.Run();
    session.WriteOutputs();
    acadhost::InstallCrashReport(nullptr);
  }
  CoUninitialize();
  return rc;
}
