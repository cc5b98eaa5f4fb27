// Whole-job wrappers around minizip for the project files: add a file or a
// buffer as an entry, extract an entry to a file or a string. Each returns 0
// or a negative code and prints nothing; the archive is closed on every path.
// Entries are looked up by name without regard to case; no entry name ever
// becomes a path.
#pragma once
#include <string>

// Adds file as entry (deflated, level 9) to archive, which is created when
// missing; an empty file is added to as an empty archive (the export creates
// its new file empty, so that no one else has the name). 0; -1 archive not
// opened, -2 entry not created, -4 file not opened, -5 reading or writing
// failed, -6 entry not closed, -7 archive not closed. An existing entry of
// the same name is not replaced.
int ZipAddFile(const char* archive, const char* entry, const char* file);
// As ZipAddFile with count bytes of data (no -4).
int ZipAddBuffer(const char* archive, const char* entry, const void* data, unsigned count);

// Archives come from outside: an entry larger than the bound the caller gives
// is refused (UNZIP_TOO_LARGE) by the size the archive states for it, before
// anything of it is written (minizip reads no more than that size). The
// default bounds lie far above any product database, dictionary or project
// description.
enum { UNZIP_TOO_LARGE = -8 };
// An entry compressed with a method other than stored (0) or deflated (8) is
// refused (UNZIP_UNSUPPORTED_METHOD) before anything of it is written:
// minizip hands out a bzip2 entry's compressed bytes as its content, and
// refuses the other methods without saying why.
enum { UNZIP_UNSUPPORTED_METHOD = -9 };
const unsigned long long UNZIP_FILE_LIMIT = 512ull << 20;  // 512 MiB
const unsigned long long UNZIP_TEXT_LIMIT = 16ull << 20;   // 16 MiB

// Extracts entry into the file output. 0; -1 archive not opened, -2 entry not
// found, -3 entry not opened, -4 output not created, -5 output not written
// or closed, UNZIP_TOO_LARGE or UNZIP_UNSUPPORTED_METHOD (no output created),
// or minizip's negative code of a failed read or of a CRC check that failed (-105).
int UnzipToFile(const char* archive, const char* entry, const char* output,
                unsigned long long maxBytes = UNZIP_FILE_LIMIT);
// Extracts entry as text into out (emptied first; a zero byte ends the text
// of its chunk). 0; -1, -2, -3, UNZIP_TOO_LARGE, UNZIP_UNSUPPORTED_METHOD as
// above, or minizip's negative code.
int UnzipToString(const char* archive, const char* entry, std::string& out,
                  unsigned long long maxBytes = UNZIP_TEXT_LIMIT);
// The compression method the archive states for entry (0 stored, 8 deflated,
// 12 bzip2, 14 LZMA, ...), to name it when the entry is refused; -1 archive
// not opened, -2 entry not found, -3 entry not read.
int ZipEntryMethod(const char* archive, const char* entry);
