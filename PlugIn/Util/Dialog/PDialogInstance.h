// The module whose resources the dialogs use: dialog templates, images and the
// tooltip window all belong to the plug-in module, found by its file name.
#pragma once
#include <windows.h>

// GetModuleHandleA of "Kerlo_R25_x64.arx"; NULL while that module is not loaded.
HINSTANCE PDialogInstance();
