// Downloads over HTTP or HTTPS through WinINet. The caller waits for the
// result; the transfer itself runs on a thread of its own, so that its bounds
// hold whatever the service sends (BoundedDownload.h). Only a complete answer
// with a 2xx status counts as success; server certificates are checked as
// WinINet does by default. Every wait, each answer, the whole transfer, the
// size kept and the redirects followed are bounded (limits); a bound that is
// reached fails the download.
#pragma once
#include "DownloadLimits.h"

class StorageIO;

// Stores the resource at url in the file fileName (created or emptied).
// Returns 1 when the whole resource was stored; -1 missing URL or file name
// or the file cannot be created; -2 no internet connection; -3 no Internet
// handle; -4 the URL cannot be opened: no whole answer within the bounds, a
// status outside 200-299, more redirects than the limit or one from https to
// http;
// -5 a write to the file failed; -6 a write stored fewer bytes than given;
// -100 a failed, cut-short, too slow or too large transfer. Failures are
// printed on the command line. A partly written file stays, except a too
// large one, which is emptied.
int DownloadFile(const char* url, const char* fileName, const DownloadLimits& limits = DownloadLimits());

// Writes the resource at url into stream from its current position (not
// flushed or closed). Returns 1 for the whole resource, -100 on any failure;
// prints nothing. No more than limits.maxBytes are ever written.
int DownloadFileToStorage(const char* url, StorageIO* stream, const DownloadLimits& limits = DownloadLimits());
