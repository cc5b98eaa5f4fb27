// Decompression of gzip files through zlib (a file that is not compressed is
// read as it is). Failures are printed on the command line.
#pragma once
#include <string>

// Into the file outputFile. 0; -1 missing gzip name, -2 missing output name,
// -3 gzip file not opened, -4 output not created, -5 output not written or
// closed, -6 reading the gzip file failed (also when it is cut short).
int DecompressFile(const char* gzipFile, const char* outputFile);
// Appended to *result as text. 0; -1, -2 (missing result), -3, -6.
int DecompressFile(const char* gzipFile, std::string* result);
