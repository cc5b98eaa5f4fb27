// Internal: narrow code texts into wide outputs.
#pragma once

#include <wchar.h>

// Converts the first bytes of text (up to a NUL) from the code page into out:
// cleared over size characters, then the text without its trailing blanks,
// cut to size - 1 characters.
void zvd_code_towide(unsigned int codePage, const char* text, int bytes, wchar_t* out, int size);
