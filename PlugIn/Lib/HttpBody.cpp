#include "HttpBody.h"

namespace {

const DWORD kChunkSize = 1024;

enum ReadResult { READ_OK, READ_FAILED, READ_GIVEN_UP };

// Reads what has arrived, up to one chunk. InternetReadFile alone waits until
// its whole buffer is filled, each receive bounded but not their sum, so a
// service that trickles would hold it without end; asking what is there first
// makes each read return at once. With nothing there (the end, or a wait that
// ran out) one byte is asked for, which tells the one from the other within
// one receive wait. got 0 at the end of the answer. Both calls may wait on the
// network, so they go through the state: READ_GIVEN_UP once the caller gave
// up.
ReadResult ReadArrived(HINTERNET request, TransferState& state, char* chunk, DWORD& got) {
  got = 0;
  DWORD available = 0;
  if (!state.EnterCall()) return READ_GIVEN_UP;
  const BOOL queried = InternetQueryDataAvailable(request, &available, 0, 0);
  if (!state.LeaveCall()) return READ_GIVEN_UP;
  if (!queried) return READ_FAILED;
  const DWORD want = available == 0 ? 1 : available > kChunkSize ? kChunkSize : available;
  if (!state.EnterCall()) return READ_GIVEN_UP;
  const BOOL read = InternetReadFile(request, chunk, want, &got);
  if (!state.LeaveCall()) return READ_GIVEN_UP;
  return read ? READ_OK : READ_FAILED;
}

}  // namespace

int ReadHttpBody(HINTERNET request, long long announced, TransferState& state) {
  const unsigned long long maxBytes = state.Limits().maxBytes;
  if (announced >= 0 && static_cast<unsigned long long>(announced) > maxBytes) return HTTP_BODY_TOO_LARGE;
  char chunk[kChunkSize];
  unsigned long long total = 0;
  for (;;) {
    DWORD got = 0;
    const ReadResult read = ReadArrived(request, state, chunk, got);
    if (read == READ_GIVEN_UP) return TRANSFER_GIVEN_UP;
    if (read == READ_FAILED) return HTTP_BODY_FAILED;
    if (got == 0) break;
    if (total + got > maxBytes) return HTTP_BODY_TOO_LARGE;
    const int rc = state.Deliver(chunk, got);
    if (rc != 0) return rc;
    total += got;
  }
  if (announced >= 0 && total < static_cast<unsigned long long>(announced)) return HTTP_BODY_FAILED;  // cut short
  return HTTP_BODY_DONE;
}
