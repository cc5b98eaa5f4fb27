#include "CommandFrame.h"

#include "KerloApp.h"
#include "ReportException.h"

void RunKerloCommand(const char* commandName, const std::function<void(KerloApp&)>& steps) {
  try {
    // Leaving this scope, by any path, writes the settings back.
    KerloApp app;
    if (steps) steps(app);
  } catch (...) {
    ReportException(commandName);
  }
}
