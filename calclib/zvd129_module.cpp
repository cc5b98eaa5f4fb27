// Module entry and version of the calculation library. All module state
// starts from its static values; nothing is set up or torn down here.
#include <windows.h>

#include "zvd129.h"

int zvd129_version_nmb(int expectedVersion) {
  return expectedVersion == ZVD129_VERSION ? ZVD129_VERSION : -ZVD129_VERSION;
}

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
