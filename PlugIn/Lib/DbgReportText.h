// Composition of report texts: the line that goes to the log file and to
// standard output, and the text of the message box. Kept apart from the
// sending so that the exact layout can be checked on its own.
#pragma once

#include <string>

// "<kind>  -  <function>(...)  -  \"<message>\"  -  <file>#<line>\n", each part
// present by the flag word and the given texts; at most DBG_TEXT_MAX characters
// with the newline always kept at the end.
std::string DbgComposeReportLine(const char* kind, int flags, const char* message,
                                 const char* file, int line, const char* function);

// "Details\t:  <message>\nFunction\t:  <function>(...)\nFile\t:  <file>\nLine\t:  <line>",
// each part present by the flag word; at most DBG_TEXT_MAX characters.
std::string DbgComposeMessageBoxText(int flags, const char* message, const char* file,
                                     int line, const char* function);
