// Opens a web page in the user's browser.
#pragma once
#include <windows.h>

// Only http:// and https:// addresses are opened (never a local program or
// file). Returns 0 when the shell accepted the request, -1 otherwise.
int OpenWebBrowser(const char* url, HWND owner);
