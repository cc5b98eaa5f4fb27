// The bounds of the update service's two downloads: the index of databases
// and the database file. The file has the bounds of any download (the largest
// database a project file can carry); the index is smaller and quicker.
#pragma once

#include "DownloadLimits.h"

// The index names a few databases in a few KiB of UTF-16 text; 4 MiB hold
// thousands of entries. It is kept in memory, so it is held to this.
const unsigned long long UPDATE_INDEX_LIMIT = 4ull << 20;
// The index's whole transfer: a working service sends it in seconds, and 4 MiB
// still pass within 2 minutes at 35 KiB/s.
const unsigned long UPDATE_INDEX_TRANSFER_MS = 2ul * 60 * 1000;

struct UpdateServiceLimits {
  DownloadLimits index = IndexLimits();
  DownloadLimits file;

  static DownloadLimits IndexLimits() {
    DownloadLimits limits;
    limits.maxBytes = UPDATE_INDEX_LIMIT;
    limits.transferMs = UPDATE_INDEX_TRANSFER_MS;
    return limits;
  }
};
