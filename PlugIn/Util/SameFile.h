// Whether two paths name one file: the same full path in another spelling
// (case, "." and "..", a relative path), or the same file reached another
// way (a hard link, a link, another drive mapped onto the same folder).
#pragma once

// true when a and b name the same existing file, or the same full path;
// false for NULL or empty paths.
bool NamesSameFile(const char* a, const char* b);
