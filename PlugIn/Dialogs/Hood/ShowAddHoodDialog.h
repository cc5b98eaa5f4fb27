// Runs the hood dialog for a command.
#pragma once

#include <windows.h>

#include <string>

class KerloApp;

// Runs dialog template 111 modally on owner, starting from app's values. OK:
// builds the hood information record into info and copies the chosen values
// back into app; 0. Cancel, or a record that cannot be built: -1, info "" and
// app's values as they were (a database switch the dialog made stays). A
// record text TinyXML cannot read throws ticpp::Exception.
int ShowAddHoodDialog(HWND owner, KerloApp* app, std::string* info);
