/*
 * Checks that the running host is at least a given version and passes RequireSystemCount. Any
 * failure is reported on the command line and in a task-modal warning box.
 */
#include "CheckHost.h"

#include "AcadPrintf.h"
#include "HostOperation.h"
#include "PluginTitle.h"

#include <acad/AcRx.h>

#include <windows.h>

#include <stdio.h>

#include <string>

namespace {

const size_t kVersionTextSize = 128;

}  // namespace

bool CheckHost(unsigned minimumVersion) {
  std::string message;
  try {
    HostClient client;
    // Compared wide, so that neither side wraps.
    if ((long long)RequireVersion(*client) < (long long)minimumVersion) throw "";
    RequireSystemCount(*client);
    return true;
  } catch (const char* text) {
    message = text ? text : "";
  } catch (const std::string& text) {
    message = text;
  } catch (...) {
  }
  // This also covers a null text and exceptions of any other type.
  if (message.empty()) {
    char text[kVersionTextSize];
    snprintf(text, sizeof text, "Tarnvik version %d or newer is required.", (int)minimumVersion);
    message = text;
  }
  AcadPrintf("%s: %s\n", KERLO_PLUGIN_TITLE, message.c_str());
  MessageBoxA(adsw_acadMainWnd(), message.c_str(), KERLO_PLUGIN_TITLE, MB_TASKMODAL | MB_ICONWARNING);
  return false;
}
