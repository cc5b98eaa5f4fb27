// The processes around the stand-in host server, as the system lists them:
// which server runs now, and which process started a process.
#pragma once

#include <windows.h>

// The id of a running TarnComSrv.exe other than except; 0 when none runs.
DWORD FindHostServerProcess(DWORD except = 0);
// The id of the process that started processId; 0 when it is not known.
DWORD ParentProcessId(DWORD processId);
