// Loading the modules that AutoCAD applications bring in from their own folder:
// libraries with LoadLibraryA, AutoCAD applications (".arx") with acedArxLoad.
// Used by the loader and by the plug-in's own module table.
#pragma once

#include <windows.h>

// True when the file name ends in ".arx" (any case). Only the file's own name
// decides: a folder named like an application changes nothing.
bool IsArxFileName(const char* fileName);

// Loads folder\fileName (upper-cased, as AutoCAD records it): 0; -1 for a
// library that did not load, -2 for an application; each failure printed on
// the command line with the system error and the path. A library's handle goes
// to *handle. Nothing is loaded without a folder (the path would name the root
// of the current drive) or when the path does not fit MAX_PATH.
int LoadModuleFile(const char* fileName, const char* folder, HMODULE* handle);

// Frees a library loaded by LoadModuleFile and clears the handle; applications
// are left to AutoCAD.
void FreeModuleFile(const char* fileName, HMODULE* handle);
