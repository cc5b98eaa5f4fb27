#include "ReportException.h"

#include "AcadPrintf.h"
#include "PluginTitle.h"

#include <acad/AcRx.h>
#include <ticpp.h>

#include <windows.h>

#include <exception>
#include <string>

namespace {

void PrintReport(const char* operationName, const char* text) {
  AcadPrintf("\n%s: %s %s\n", KERLO_PLUGIN_TITLE, operationName, text ? text : "");
}

}  // namespace

void ReportException(const char* operationName) {
  if (!operationName) operationName = "";
  // A rethrow with nothing in flight would end the process.
  if (!std::current_exception()) return;
  try {
    try {
      throw;
    } catch (const ticpp::Exception& e) {
      PrintReport(operationName, e.what());
    } catch (const std::string& text) {
      PrintReport(operationName, text.c_str());
    } catch (const char* text) {
      PrintReport(operationName, text);
    } catch (...) {
      MessageBoxA(adsw_acadMainWnd(), operationName, KERLO_PLUGIN_TITLE, MB_OK);
    }
  } catch (...) {
    // Reporting itself failed (out of memory): the report is lost, but
    // nothing may reach AutoCAD.
  }
}
