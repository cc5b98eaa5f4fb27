// Windows entry of the loader module. AutoCAD's own protocol (acrxEntryPoint)
// does the real work; Windows only announces process attach and detach.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
  return TRUE;
}
