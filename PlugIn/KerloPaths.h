// Paths of the plug-in: its module folder and bounded joins and copies into
// the fixed 260-character path fields. A path that does not fit is refused,
// never cut: a cut path names another file.
#pragma once

#include <stddef.h>

#include <string>

enum { KERLO_PATH_SIZE = 260 };

// The plug-in module's file name.
#define KERLO_MODULE_FILE "Kerlo_R25_x64.arx"
// Files beside the module: the default product database and the dictionary.
#define KERLO_DEFAULT_DATABASE "Kerlo_17a.zvd"
#define KERLO_DICTIONARY "Tarnzvd.wlx"

// The folder of the plug-in module (of the running program when the module is
// not loaded under its file name), without a trailing backslash; "" when the
// name does not fit 260 characters.
std::string KerloModuleFolder();

// out := folder\name. false, and out emptied, when that does not fit size.
bool JoinPath(char* out, size_t size, const char* folder, const char* name);
// out := path. false, and out left unchanged, when path is missing or does
// not fit size.
bool CopyPath(char* out, size_t size, const char* path);
