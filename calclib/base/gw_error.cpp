// The error sink of the gw functions.
#include <windows.h>

#include "gw_memory.h"

int gwerror(int code, const char* text) {
  if (text) OutputDebugStringA(text);
  return code;
}
