// Keyed XData entries: texts of the form KEY=value kept as string items of an
// application's XData.
#pragma once

// A key ends at the first "="; a "=" at this position or later means the text
// is no keyed entry.
enum { XDATA_KEY_LIMIT = 40 };

// Trims a key in place: one trailing blank character, then every leading
// one. A byte counts as blank when, read as a signed 8-bit number, it is 32
// or less (control characters, the space and the bytes 0x80 to 0xFF).
// Returns key.
char* TrimXDataKey(char* key);

// Splits an entry text into its trimmed, upper-cased key and its value (cut
// to valueSize - 1 characters). Returns the value's length, or -1 when the
// text is no keyed entry (no "=", a key of 40 or more characters, an empty
// key), when the key does not fit keySize, or when an argument is missing.
int ParseXDataEntry(const char* text, char* key, int keySize, char* value, int valueSize);
