// The update service's index of databases: an XML document in UTF-16
// (little-endian) text whose root holds "products" with one "FileUpdate" per
// database, each naming its file in "Name".
#pragma once

#include <stddef.h>

#include <string>

// The index bytes as UTF-8 text (an odd last byte is ignored).
std::string IndexTextToUtf8(const void* data, size_t size);

// Walks the "FileUpdate" entries in order and gives the first "Name" that
// begins with "Kerlo_" (any case) and is acceptable as a file name. Throws
// ticpp::Exception when the text does not parse (or nests too deeply to be
// parsed), "products" is missing or an examined entry has no or an empty
// "Name". false when no name is chosen.
bool ChooseIndexDatabaseName(const std::string& utf8, std::string& name);
