/*
 * Returns the plug-in module's handle, looked up by its file name.
 */
#include "PDialogInstance.h"

HINSTANCE PDialogInstance() { return GetModuleHandleA("Kerlo_R25_x64.arx"); }
