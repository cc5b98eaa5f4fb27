// A thread of the plug-in's own that keeps the plug-in's module loaded until
// it ends. Code that may still run after the command that started it has
// returned (a download given up while a system call of it still waits) must
// not be unmapped under it when AutoCAD unloads the plug-in: the thread takes
// a reference to the module it runs in and gives it back as its very last
// step, with FreeLibraryAndExitThread, so that no code of the module runs
// after the reference is gone.
#pragma once

// Runs run(param) on a new thread. false when no thread could be started:
// run is not called and param stays the caller's.
bool StartModuleThread(void (*run)(void*), void* param);
