// Reading an answer's body on a download's worker thread, each piece handed
// to the caller's sink through the shared state.
#pragma once
#include "TransferState.h"

#include <windows.h>
#include <wininet.h>

enum {
  HTTP_BODY_DONE = 1,
  HTTP_BODY_FAILED = -100,     // a failed or cut-short read
  HTTP_BODY_TOO_LARGE = -101,  // more than the size bound
};

// Reads the whole body of request, whose announced length is announced (-1
// for none). HTTP_BODY_DONE only when the announced length was reached. A
// body announced beyond the bound is refused before it is read, one that
// passes it without announcing is refused before the piece that would pass it
// is handed on. Otherwise the sink's own failure code, or TRANSFER_GIVEN_UP.
int ReadHttpBody(HINTERNET request, long long announced, TransferState& state);
