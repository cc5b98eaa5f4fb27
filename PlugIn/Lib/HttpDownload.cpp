#include "HttpDownload.h"

#include "AcadPrintf.h"
#include "HttpRequest.h"
#include "PluginTitle.h"
#include "StorageIO.h"

#include <functional>

namespace {
const DWORD kChunkSize = 1024;

enum {
  kDone = 1,
  kTooLarge = -101,  // inside this file only; callers see kTransferFailed
  kTransferFailed = -100,
};

// Closes a file handle when it goes out of scope.
struct FileHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~FileHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

// Reads what has arrived, up to one chunk. InternetReadFile alone waits until
// its whole buffer is filled, each receive bounded but not their sum, so a
// service that trickles would hold it without end; asking what is there first
// makes each read return at once. With nothing there (the end, or a wait that
// ran out) one byte is asked for, which tells the one from the other within
// one receive wait. false when the wait or the read failed; got 0 at the end
// of the answer.
bool ReadArrived(HINTERNET request, char* chunk, DWORD& got) {
  got = 0;
  DWORD available = 0;
  if (!InternetQueryDataAvailable(request, &available, 0, 0)) return false;
  DWORD want = available == 0 ? 1 : available > kChunkSize ? kChunkSize : available;
  return InternetReadFile(request, chunk, want, &got) != FALSE;
}

// Reads the whole answer in chunks and hands each to sink, which returns 0 or
// its own failure code. kDone only when the announced length was reached. A
// body announced beyond the bound is refused before it is read, one that
// passes it without announcing is refused before the chunk that would pass
// it is handed on. The deadline is checked between reads, so one receive
// wait can overrun it.
int Transfer(HINTERNET request, long long announced, const DownloadLimits& limits,
             const DownloadDeadline& deadline, const std::function<int(const char*, DWORD)>& sink) {
  if (announced >= 0 && static_cast<unsigned long long>(announced) > limits.maxBytes) return kTooLarge;
  char chunk[kChunkSize];
  unsigned long long total = 0;
  for (;;) {
    if (deadline.Passed()) return kTransferFailed;
    DWORD got = 0;
    if (!ReadArrived(request, chunk, got)) return kTransferFailed;
    if (got == 0) break;
    if (total + got > limits.maxBytes) return kTooLarge;
    int rc = sink(chunk, got);
    if (rc != 0) return rc;
    total += got;
  }
  if (announced >= 0 && total < static_cast<unsigned long long>(announced)) return kTransferFailed;  // cut short
  return kDone;
}

const char* OpenFailureText(int rc) {
  switch (rc) {
    case HTTP_REQUEST_NO_CONNECTION:
      return "There is no connection to internet";
    case HTTP_REQUEST_NO_INTERNET:
      return "Can't establish connection to internet";
    default:
      return "Can't open file from internet";
  }
}

int Fail(const char* text, int rc) {
  AcadPrintf("%s: Error DownloadFile: %s\n", KERLO_PLUGIN_TITLE, text);
  return rc;
}

// Drops what was written of a body that is too large to keep.
void Empty(HANDLE file) {
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  SetEndOfFile(file);
}
}  // namespace

int DownloadFile(const char* url, const char* fileName, const DownloadLimits& limits) {
  if (!url) return Fail("Wrong parameter Url == NULL\n", -1);
  if (!fileName) return Fail("Wrong parameter SaveFileName == NULL\n", -1);

  // Declared in this order so that they close as request, connection,
  // Internet, file.
  FileHandle file;
  file.handle = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file.handle == INVALID_HANDLE_VALUE) return Fail("Can't create file", -1);
  HttpRequestHandles handles;

  DownloadDeadline deadline(limits.transferMs);
  long long announced = -1;
  int rc = OpenHttpRequest(url, limits, deadline, handles, announced);
  if (rc != HTTP_REQUEST_OPEN) return Fail(OpenFailureText(rc), rc);

  rc = Transfer(handles.request.Get(), announced, limits, deadline, [&](const char* data, DWORD size) {
    DWORD written = 0;
    if (!WriteFile(file.handle, data, size, &written, nullptr)) return -5;
    if (written != size) return -6;
    return 0;
  });
  if (rc == -5 || rc == -6) return Fail("Can't write to file", rc);
  if (rc == kTooLarge) Empty(file.handle);
  if (rc != kDone) {
    AcadPrintf("%s: Error downloading file\n", KERLO_PLUGIN_TITLE);
    return kTransferFailed;
  }
  return kDone;
}

int DownloadFileToStorage(const char* url, StorageIO* stream, const DownloadLimits& limits) {
  if (!url || !stream) return kTransferFailed;
  HttpRequestHandles handles;
  DownloadDeadline deadline(limits.transferMs);
  long long announced = -1;
  if (OpenHttpRequest(url, limits, deadline, handles, announced) != HTTP_REQUEST_OPEN) return kTransferFailed;
  int rc = Transfer(handles.request.Get(), announced, limits, deadline, [&](const char* data, DWORD size) {
    int written = stream->Write(data, static_cast<int>(size));
    return written == static_cast<int>(size) ? 0 : kTransferFailed;
  });
  return rc == kDone ? kDone : kTransferFailed;
}
