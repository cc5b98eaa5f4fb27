// The open log file of the report facility (internal to the facility).
#pragma once

// Appends text to the log file as it is (never as a format), opening the log
// first when it is closed. false when no log file could be opened.
bool DbgLogWrite(const char* text);
