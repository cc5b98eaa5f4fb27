// The folder a loaded module was loaded from.
#pragma once

#include <windows.h>

#include <string>

// The folder (no trailing backslash) of module, or of the process's program for
// NULL; empty when the file name cannot be read or was cut by Windows (its
// folder would name another place).
std::string ModuleFileFolder(HMODULE module);
