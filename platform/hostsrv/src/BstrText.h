// COM texts to and from the server's UTF-8 texts.
#pragma once

#include "HostServer.h"

#include <windows.h>
#include <oleauto.h>

#include <string>

// The text up to the first zero (a client may send a string whose COM length
// counts its terminator too) and the COM length. NULL gives "" and 0.
TextArg TextOf(BSTR text);
// A new COM string of exactly the text's length; the receiver frees it.
BSTR NewBstr(const std::string& utf8);
