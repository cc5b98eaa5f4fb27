/*
 * Keeps the server single and tied to its starter. A named mutex that already existed marks
 * another server. The parent process is opened and checked against this process's creation time.
 * The message loop returns on WM_QUIT or when that parent handle is signalled.
 */
#include "ServerLifetime.h"

#include "HostProcesses.h"

namespace {

const wchar_t kServerName[] = L"TarnComSrv.Running";

ULONGLONG CreationTime(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return 0;
  // Joins the FILETIME halves into one 64-bit count so creation times compare directly; 0 when
  // they cannot be read.
  return (ULONGLONG)created.dwHighDateTime << 32 | created.dwLowDateTime;
}

}  // namespace

SingleServer::SingleServer() {
  mutex_ = CreateMutexW(nullptr, FALSE, kServerName);
  // Alone only when this call created the mutex; GetLastError is read right after CreateMutexW for
  // that reason.
  alone_ = mutex_ && GetLastError() != ERROR_ALREADY_EXISTS;
}

SingleServer::~SingleServer() {
  if (mutex_) CloseHandle(mutex_);
}

StarterProcess::StarterProcess() {
  DWORD parent = ParentProcessId(GetCurrentProcessId());
  // With no parent id, the handle stays NULL and gone_ stays false, so the server then runs until
  // WM_QUIT.
  if (!parent) return;
  process_ = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, parent);
  // A process id is used again once its process has ended: the starter was
  // created before this process, anything of that id created later is not it.
  if (process_ && CreationTime(process_) > CreationTime(GetCurrentProcess())) {
    CloseHandle(process_);
    process_ = nullptr;
  }
  // Marked gone when the parent could not be opened, or when the process found was created after
  // this one.
  gone_ = !process_;
}

StarterProcess::~StarterProcess() {
  if (process_) CloseHandle(process_);
}

void RunMessageLoop(const StarterProcess& starter) {
  HANDLE handle = starter.Handle();
  // With no handle the count is 0, and only messages wake the wait.
  const DWORD count = handle ? 1 : 0;
  for (;;) {
    DWORD which = MsgWaitForMultipleObjectsEx(count, &handle, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    // Index 0 is the starter's handle being signalled, that is, the starter has ended.
    if (count && which == WAIT_OBJECT_0) return;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) return;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}
