// Runs the supply and extract device dialog for a command.
#pragma once

#include <windows.h>

#include <string>

class KerloApp;

// Registers the "Device diagram" class (when that fails: a line on the command
// line and -3), runs dialog template 112 modally on owner starting from app's
// values with "Supply devices" (kind 0) or "Extract devices" (kind 1) chosen,
// and takes the class away again. OK: builds the device information record
// into info and copies the hood type, the size row and both airflow texts
// back into app; 0. Cancel, or a record that cannot be built: -1, info "" and
// app's values as they were (a database switch the dialog made stays).
int ShowAddSupplyExtractDialog(HWND owner, KerloApp* app, int kind, std::string* info);
