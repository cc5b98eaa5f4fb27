// Downloads over HTTP or HTTPS through WinINet, synchronously on the calling
// thread. Only a complete answer with a 2xx status counts as success; server
// certificates are checked as WinINet does by default.
#pragma once
#include <windows.h>

class StorageIO;

// Stores the resource at url in the file fileName (created or emptied).
// Returns 1 when the whole resource was stored; -1 missing URL or file name
// or the file cannot be created; -2 no internet connection; -3 no Internet
// handle; -4 the URL cannot be opened or the server answered with a status
// outside 200-299; -5 a write to the file failed; -6 a write stored fewer
// bytes than given; -100 a failed or cut-short transfer. Failures are printed
// on the command line; a partly written file stays.
int DownloadFile(const char* url, const char* fileName);

// Writes the resource at url into stream from its current position (not
// flushed or closed). Returns 1 for the whole resource, -100 on any failure;
// prints nothing.
int DownloadFileToStorage(const char* url, StorageIO* stream);

// The flags that a request for url is opened with: no cache, no UI, and for
// a URL containing "https:" anywhere the secure set.
DWORD DownloadUrlFlags(const char* url);
