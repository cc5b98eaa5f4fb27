// The product database choice that every product dialog offers: the radio
// buttons "Local database" / "Internet database" and the "Change..." button.
#pragma once

#include <windows.h>

#include <stddef.h>

class KerloApp;

// Makes the dialog's choice the app's database when it differs from the app's
// (type 0 in the app counts as different): KerloApp::ChangeDatabase with the
// type and path, then the app's local path copied back into localPath. true
// when a switch was made or tried (the dialog then starts its product list
// from its first row); false when nothing changed or app is NULL.
bool SwitchDatabaseIfChosen(KerloApp* app, float databaseType, char* localPath, size_t size);

// The open dialog for a local product database, starting in the folder of
// localPath with its file. true and the chosen path in localPath when the user
// confirmed a name that fits; false leaves localPath as it was.
bool ChooseLocalDatabaseFile(HWND owner, char* localPath, size_t size);
