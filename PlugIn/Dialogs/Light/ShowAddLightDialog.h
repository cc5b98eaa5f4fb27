// Runs the light dialog for a command.
#pragma once

#include <windows.h>

#include <string>

class KerloApp;

// Runs dialog template 113 modally on owner, starting from app's values. OK:
// builds the light information record into info and copies the hood type,
// the light row and the mounting back into app; 0. Cancel, or a record that
// cannot be built: -1, info "" and app's values as they were (a database
// switch the dialog made stays).
int ShowAddLightDialog(HWND owner, KerloApp* app, std::string* info);
