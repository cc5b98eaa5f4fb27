// The product version of a module as dotted text, for titles and statistics.
#pragma once
#include <windows.h>

// Writes the product version of module (the plug-in module when NULL) into
// buffer: its four parts in order, each left out when it is 0 ("1.0.3.0" gives
// "1.3", "0.0.0.0" the empty text). Returns buffer, or NULL when the buffer is
// missing, the version cannot be read or the text does not fit.
char* GetModuleVersion(HMODULE module, char* buffer, int size);
