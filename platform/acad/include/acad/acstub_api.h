// Export/import decoration of the stand-in AutoCAD library (acstub.dll).
// The host program, the loader and the plug-in all link against this one DLL,
// so they share one command line, one allocator and one drawing.
#pragma once

#ifdef ACSTUB_BUILDING
#define ACSTUB_API __declspec(dllexport)
#else
#define ACSTUB_API __declspec(dllimport)
#endif

#include <wchar.h>

// AutoCAD's text type: UTF-16 on Windows.
typedef wchar_t ACHAR;
