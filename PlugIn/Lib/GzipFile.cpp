/*
 * Decompresses a gzip file through zlib in chunks of 1024 bytes, either into a new file or
 * appended to a string. GzipReader closes the gzip file on every return, and its read turns the
 * zero count of a cut-off stream into -1, so both loops stop the same way. Print prints one
 * message with the plug-in title and hands back its code, so each failure is a single return.
 */
#include "GzipFile.h"

#include "AcadPrintf.h"
#include "PluginTitle.h"
#include "StdioFile.h"

#include <stdio.h>

#include <zlib.h>

namespace {
const unsigned kChunkSize = 1024;

// Closes a gzip file on every path.
struct GzipReader {
  gzFile file;
  explicit GzipReader(const char* name) : file(gzopen(name, "rb")) {}
  ~GzipReader() {
    if (file) gzclose(file);
  }
  // gzread reports a file cut off inside its compressed data only through
  // gzerror (Z_BUF_ERROR), after a short read: that is a failed read too.
  int read(char* buffer, unsigned size) {
    int n = gzread(file, buffer, size);
    // Zero means either the end of the data or a failure; only gzerror tells the two apart.
    if (n == 0) {
      int error = Z_OK;
      gzerror(file, &error);
      if (error != Z_OK) return -1;
    }
    return n;
  }
};

// The format takes the title first and then the file name.
int Print(const char* format, const char* name, int rc) {
  AcadPrintf(format, KERLO_PLUGIN_TITLE, name);
  return rc;
}
}  // namespace

int DecompressFile(const char* gzipFile, const char* outputFile) {
  if (!gzipFile) {
    AcadPrintf("%s: Failed to DecompressFile infilename == NULL\n", KERLO_PLUGIN_TITLE);
    return -1;
  }
  if (!outputFile) {
    AcadPrintf("%s: Failed to DecompressFile outfilename == NULL\n", KERLO_PLUGIN_TITLE);
    return -2;
  }
  GzipReader in(gzipFile);
  // The output file is created only after the gzip file opened, so a missing input leaves no empty
  // output behind.
  if (!in.file) return Print("%s: Failed to gzopen file %s\n", gzipFile, -3);
  StdioFile out(fopen(outputFile, "wb"));
  if (!out.file) return Print("%s: Failed to fopen file %s\n", outputFile, -4);

  char chunk[kChunkSize];
  int result = 0;
  for (;;) {
    int n = in.read(chunk, kChunkSize);
    if (n < 0) {
      result = Print("%s: Failed to gzread file %s\n", gzipFile, -6);
      break;
    }
    // A zero count is the clean end of the data, because read already turned a cut-off stream into
    // -1.
    if (n == 0) break;
    if (fwrite(chunk, 1, static_cast<size_t>(n), out.file) != static_cast<size_t>(n)) {
      result = Print("%s: Failed to fwrite to file %s\n", outputFile, -5);
      break;
    }
  }
  // The last buffer reaches the disk only here: a failed close loses data.
  if (!out.close() && result == 0)
    result = Print("%s: Failed to fwrite to file %s\n", outputFile, -5);
  // Either 0 or the first failure. A close that fails after a full copy still gives -5.
  return result;
}

int DecompressFile(const char* gzipFile, std::string* result) {
  if (!gzipFile) {
    AcadPrintf("%s: Failed to DecompressFile infilename == NULL\n", KERLO_PLUGIN_TITLE);
    return -1;
  }
  if (!result) {
    AcadPrintf("%s: Failed to DecompressFile result == NULL\n", KERLO_PLUGIN_TITLE);
    return -2;
  }
  GzipReader in(gzipFile);
  if (!in.file) return Print("%s: Failed to gzopen file %s\n", gzipFile, -3);
  char chunk[kChunkSize];
  for (;;) {
    // One byte fewer is read, so the terminator always fits: at most 1023 bytes come back, and
    // chunk[1023] is set to 0.
    int n = in.read(chunk, kChunkSize - 1);
    // Chunks appended before a failed read stay in *result.
    if (n < 0) return Print("%s: Failed to gzread file %s\n", gzipFile, -6);
    if (n == 0) return 0;
    chunk[n] = 0;
    *result += chunk;
  }
}
