// Temporary files that downloaded product databases live in. Each download
// gets a new file of its own (created exclusively), so no other session's
// database and no import copy is ever overwritten.
#pragma once

#include <string>

// The prefix GetTempFileNameA is given; it keeps the first three characters.
#define KERLO_TEMP_PREFIX "Kerlo"

// Creates a new empty file in the temporary folder and gives its name.
// false when the temporary folder does not fit 260 characters or no file can
// be created.
bool CreateDownloadFile(std::string& path);

// True when path names a file this plug-in made with CreateDownloadFile: it
// lies directly in the temporary folder and its name has the prefix and the
// ".tmp" ending. Paths kept in settings are checked with this before a delete.
bool IsDownloadFile(const char* path);

// Deletes the file when IsDownloadFile says it is ours; a file still open
// elsewhere simply stays. true when it was deleted.
bool DeleteDownloadFile(const char* path);
