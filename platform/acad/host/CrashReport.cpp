// A command that crashes must not end the host silently: the crash is reported
// with the command that was running, the output files are written, and the host
// ends with exit code 3.
#include "HostSession.h"

#include <stdio.h>
#include <windows.h>

namespace acadhost {
namespace {
Session* g_session = nullptr;

LONG WINAPI OnCrash(EXCEPTION_POINTERS* info) {
  Session* session = g_session;
  g_session = nullptr;  // a crash while reporting ends without a second report
  if (session) {
    DWORD code = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionCode : 0;
    void* address = info && info->ExceptionRecord ? info->ExceptionRecord->ExceptionAddress : nullptr;
    std::string what = session->CurrentCommand().empty() ? "the host" : "command \"" + session->CurrentCommand() + "\"";
    char text[512];
    snprintf(text, sizeof text, "%s crashed: exception 0x%08lX at %p", what.c_str(), (unsigned long)code, address);
    fprintf(stderr, "acadhost: %s\n", text);
    acutPrintf(L"\n*** acadhost: %hs\n", text);
    session->WriteOutputs();
  }
  fflush(stdout);
  fflush(stderr);
  TerminateProcess(GetCurrentProcess(), 3);
  return EXCEPTION_EXECUTE_HANDLER;
}
}  // namespace

void InstallCrashReport(Session* session) {
  g_session = session;
  SetUnhandledExceptionFilter(session ? OnCrash : nullptr);
}
}  // namespace acadhost
