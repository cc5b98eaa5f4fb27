/*
 * Looks up processes in a Toolhelp snapshot: one walker stops at the first entry a visitor
 * accepts, and two lookups use it to find a TarnComSrv.exe or the parent of a process.
 */
#include "HostProcesses.h"

#include <tlhelp32.h>

#include <wchar.h>

#include <functional>

namespace {

// Calls visit for each running process until it answers true; that entry's
// process id, or 0.
DWORD FirstProcess(const std::function<bool(const PROCESSENTRY32W&)>& visit) {
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) return 0;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  DWORD found = 0;
  for (BOOL more = Process32FirstW(snapshot, &entry); more && !found; more = Process32NextW(snapshot, &entry))
    if (visit(entry)) found = entry.th32ProcessID;
  CloseHandle(snapshot);
  return found;
}

}  // namespace

DWORD FindHostServerProcess(DWORD except) {
  return FirstProcess([except](const PROCESSENTRY32W& entry) {
    const wchar_t* name = wcsrchr(entry.szExeFile, L'\\');
    // Compares only the part after the last backslash, without regard to case.
    name = name ? name + 1 : entry.szExeFile;
    return entry.th32ProcessID != except && lstrcmpiW(name, L"TarnComSrv.exe") == 0;
  });
}

DWORD ParentProcessId(DWORD processId) {
  DWORD parent = 0;
  FirstProcess([&](const PROCESSENTRY32W& entry) {
    // Returning true on the match stops the walk there; parent stays 0 when the id is not listed.
    if (entry.th32ProcessID != processId) return false;
    parent = entry.th32ParentProcessID;
    return true;
  });
  return parent;
}
