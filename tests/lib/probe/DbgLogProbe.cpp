// Runs one scenario of the report facility, chosen by the first argument, and
// prints what the caller cannot see in the log (results of calls) on
// standard output. The log itself is the probe's main output.
#include "Dbg.h"

#include <stdio.h>
#include <string.h>
#include <string>

namespace {

int OpenLogTwice() {
  // The second call finds the log open and does nothing.
  printf("open=%d\n", DbgOpenLog());
  printf("open=%d\n", DbgOpenLog());
  return 0;
}

int ReportOnce() {
  DbgError("100% done %s %d %n", "Probe.cpp", 42, "ProbeFunction");
  return 0;
}

int Macros() {
  void* ret = nullptr;
  DBG_ERROR_IF(!ret, "Can not allocate memory.");
  DBG_ERROR_IF(ret, "never reported");
  DBG_WARNING(std::string("a warning"));
  DBG_ERROR(DbgFormat("value %d%%", 50));
  return 0;
}

int Silent() {
  DbgSetFlags(DBG_SILENT | DBG_TO_LOG, DBG_SILENT | DBG_TO_LOG, DBG_SILENT | DBG_TO_LOG,
              DBG_SILENT | DBG_TO_LOG);
  printf("flags=%04X\n", DbgError("silent", "Probe.cpp", 1, "Silent"));
  DbgWarning("silent", "Probe.cpp", 2, "Silent");
  DbgInfo("silent", "Probe.cpp", 3, "Silent");
  return 0;
}

int NoLog() {
  printf("open=%d\n", DbgOpenLog());
  DbgSetFlags(DBG_DEFAULT_FATAL, DBG_TO_LOG | DBG_TO_STDOUT, DBG_DEFAULT_WARNING, DBG_DEFAULT_INFO);
  printf("flags=%04X\n", DbgError("still reported", "Probe.cpp", 7, "NoLog"));
  return 0;
}

int LongMessage() {
  std::string message(5000, 'm');
  DbgError(message, "Probe.cpp", 9, "LongMessage");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* scenario = argc > 1 ? argv[1] : "";
  if (!strcmp(scenario, "open")) return OpenLogTwice();
  if (!strcmp(scenario, "report")) return ReportOnce();
  if (!strcmp(scenario, "macros")) return Macros();
  if (!strcmp(scenario, "silent")) return Silent();
  if (!strcmp(scenario, "nolog")) return NoLog();
  if (!strcmp(scenario, "long")) return LongMessage();
  fprintf(stderr, "unknown scenario '%s'\n", scenario);
  return 2;
}
