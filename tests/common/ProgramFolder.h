// The folder of the running test program, where the build puts the modules,
// the sample data and the fixtures the tests open.
#pragma once
#include <string>

// The folder with a trailing backslash, e.g. "C:\\build\\bin\\".
std::string ProgramFolder();
// ProgramFolder() + name, e.g. ProgramPath("Kerlo_17a.zvd").
std::string ProgramPath(const std::string& name);
