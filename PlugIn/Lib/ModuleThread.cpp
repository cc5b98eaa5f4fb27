#include "ModuleThread.h"

#include <windows.h>

namespace {

struct ModuleThreadStart {
  void (*run)(void*);
  void* param;
  HMODULE module;
};

DWORD WINAPI ModuleThreadMain(void* p) {
  ModuleThreadStart* start = static_cast<ModuleThreadStart*>(p);
  const HMODULE module = start->module;
  void (*run)(void*) = start->run;
  void* param = start->param;
  delete start;
  run(param);  // everything of the module's own ends in here
  FreeLibraryAndExitThread(module, 0);
}

}  // namespace

bool StartModuleThread(void (*run)(void*), void* param) {
  HMODULE module = nullptr;
  // A reference to the module this code is in, given back when the thread ends.
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                          reinterpret_cast<LPCSTR>(reinterpret_cast<void*>(&ModuleThreadMain)), &module))
    return false;
  ModuleThreadStart* start = new ModuleThreadStart{run, param, module};
  HANDLE thread = CreateThread(nullptr, 0, &ModuleThreadMain, start, 0, nullptr);
  if (!thread) {
    delete start;
    FreeLibrary(module);
    return false;
  }
  CloseHandle(thread);  // nobody waits for it
  return true;
}
