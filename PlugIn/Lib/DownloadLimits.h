// The bounds of one download over HTTP: each wait, each answer, the transfer
// as a whole, the size of what is kept and the redirects followed. AutoCAD's
// main thread waits for a download, so these bounds are what keeps a stalled,
// dripping, looping or oversized service from freezing it. The defaults suit
// the largest product database; callers pass smaller ones for smaller
// resources, tests shorter ones.
#pragma once

#include "ZipArchive.h"

// Connecting: a working network connects in well under a second; 15 s still
// covers the retransmissions of a lost connection request (1, 2, 4, 8 s).
// (Wine 8 does not apply it; there the answer's bound ends the wait.)
const unsigned long DOWNLOAD_CONNECT_MS = 15000;
// Sending the request: a few hundred bytes that a working connection takes at
// once.
const unsigned long DOWNLOAD_SEND_MS = 15000;
// Each receive: the answer's headers, and every read of its body. A busy
// service still starts its answer within 30 s.
const unsigned long DOWNLOAD_RECEIVE_MS = 30000;
// The answer's status line and headers, from the start of its request:
// connect, send and receive together, however the answer comes (a byte at a
// time, each within the receive bound, would otherwise hold it without end).
// The caller's wait keeps it, from outside the calls that wait.
const unsigned long DOWNLOAD_ANSWER_MS = DOWNLOAD_CONNECT_MS + DOWNLOAD_SEND_MS + DOWNLOAD_RECEIVE_MS;
// The whole transfer, redirects included, kept by the caller's wait like the
// answer's bound. 30 minutes still let the largest database (512 MiB)
// through at 2.4 Mbit/s, and one of 40 MiB at 0.2 Mbit/s.
const unsigned long DOWNLOAD_TRANSFER_MS = 30ul * 60 * 1000;
// Redirects followed: a service that moved, or hands its files to a mirror,
// redirects once or twice; more is a loop.
const int DOWNLOAD_REDIRECT_LIMIT = 5;
// What a download may keep: a product database must fit a project file's
// entry (the export packs it, the import refuses a larger entry).
const unsigned long long DOWNLOAD_FILE_LIMIT = UNZIP_FILE_LIMIT;

struct DownloadLimits {
  unsigned long connectMs = DOWNLOAD_CONNECT_MS;
  unsigned long sendMs = DOWNLOAD_SEND_MS;
  unsigned long receiveMs = DOWNLOAD_RECEIVE_MS;
  unsigned long answerMs = DOWNLOAD_ANSWER_MS;
  unsigned long transferMs = DOWNLOAD_TRANSFER_MS;
  unsigned long long maxBytes = DOWNLOAD_FILE_LIMIT;
  int maxRedirects = DOWNLOAD_REDIRECT_LIMIT;
};
