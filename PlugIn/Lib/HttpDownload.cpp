#include "HttpDownload.h"

#include "AcadPrintf.h"
#include "InternetHandle.h"
#include "PluginTitle.h"
#include "StorageIO.h"

#include <functional>
#include <stdlib.h>
#include <string.h>

namespace {
const char* const kAgent = "http generic";
const DWORD kChunkSize = 1024;
const DWORD kSecureFlags = INTERNET_FLAG_SECURE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI |
                           INTERNET_FLAG_PRAGMA_NOCACHE;  // 0x880300
const DWORD kRequestFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI;  // 0x84000200

enum {
  kDone = 1,
  kNoConnection = -2,
  kNoInternetHandle = -3,
  kNoUrlHandle = -4,
  kTransferFailed = -100,
};

// Closes a file handle when it goes out of scope.
struct FileHandle {
  HANDLE handle = INVALID_HANDLE_VALUE;
  ~FileHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
};

bool IsHttpUrl(const char* url) {
  return _strnicmp(url, "http://", 7) == 0 || _strnicmp(url, "https://", 8) == 0;
}

// For an HTTP answer: whether its status is 2xx, and its announced length
// (-1 when none was announced). Other protocols pass unchecked.
bool AnswerIsSuccess(HINTERNET request, const char* url, long long& announced) {
  announced = -1;
  if (!IsHttpUrl(url)) return true;
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                      nullptr))
    return false;
  if (status < 200 || status > 299) return false;
  char length[32];
  size = sizeof length;
  if (HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, length, &size, nullptr)) {
    char* end = nullptr;
    long long value = _strtoi64(length, &end, 10);
    if (end != length && value >= 0) announced = value;
  }
  return true;
}

// Opens url for reading (steps shared by both downloads); 0 or a failure code.
int OpenUrl(const char* url, InternetHandle& internet, InternetHandle& request,
            long long& announced) {
  DWORD state = 0;
  if (!InternetGetConnectedState(&state, 0)) return kNoConnection;
  // The URL flags mean nothing to InternetOpenA; they go with the request.
  internet.Reset(InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!internet) return kNoInternetHandle;
  request.Reset(InternetOpenUrlA(internet.Get(), url, nullptr, 0, DownloadUrlFlags(url), 0));
  if (!request) return kNoUrlHandle;
  if (!AnswerIsSuccess(request.Get(), url, announced)) return kNoUrlHandle;
  return 0;
}

// Reads the whole answer in chunks and hands each to sink, which returns 0 or
// its own failure code. kDone only when the announced length was reached.
int Transfer(HINTERNET request, long long announced,
             const std::function<int(const char*, DWORD)>& sink) {
  char chunk[kChunkSize];
  long long total = 0;
  for (;;) {
    DWORD got = 0;
    if (!InternetReadFile(request, chunk, kChunkSize, &got)) return kTransferFailed;
    if (got == 0) break;
    int rc = sink(chunk, got);
    if (rc != 0) return rc;
    total += got;
  }
  if (announced >= 0 && total < announced) return kTransferFailed;  // cut short
  return kDone;
}

const char* OpenFailureText(int rc) {
  switch (rc) {
    case kNoConnection:
      return "There is no connection to internet";
    case kNoInternetHandle:
      return "Can't establish connection to internet";
    case kNoUrlHandle:
      return "Can't open file from internet";
    default:
      return nullptr;
  }
}

int Fail(const char* text, int rc) {
  AcadPrintf("%s: Error DownloadFile: %s\n", KERLO_PLUGIN_TITLE, text);
  return rc;
}
}  // namespace

DWORD DownloadUrlFlags(const char* url) {
  DWORD flags = kRequestFlags;
  if (url && strstr(url, "https:")) flags |= kSecureFlags;
  return flags;
}

int DownloadFile(const char* url, const char* fileName) {
  if (!url) return Fail("Wrong parameter Url == NULL\n", -1);
  if (!fileName) return Fail("Wrong parameter SaveFileName == NULL\n", -1);

  // Declared in this order so that they close as URL, Internet, file.
  FileHandle file;
  file.handle = CreateFileA(fileName, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file.handle == INVALID_HANDLE_VALUE) return Fail("Can't create file", -1);
  InternetHandle internet, request;

  long long announced = -1;
  int rc = OpenUrl(url, internet, request, announced);
  if (rc != 0) return Fail(OpenFailureText(rc), rc);

  rc = Transfer(request.Get(), announced, [&](const char* data, DWORD size) {
    DWORD written = 0;
    if (!WriteFile(file.handle, data, size, &written, nullptr)) return -5;
    if (written != size) return -6;
    return 0;
  });
  if (rc == -5 || rc == -6) return Fail("Can't write to file", rc);
  if (rc != kDone) {
    AcadPrintf("%s: Error downloading file\n", KERLO_PLUGIN_TITLE);
    return kTransferFailed;
  }
  return kDone;
}

int DownloadFileToStorage(const char* url, StorageIO* stream) {
  if (!url || !stream) return kTransferFailed;
  InternetHandle internet, request;
  long long announced = -1;
  if (OpenUrl(url, internet, request, announced) != 0) return kTransferFailed;
  int rc = Transfer(request.Get(), announced, [&](const char* data, DWORD size) {
    int written = stream->Write(data, static_cast<int>(size));
    return written == static_cast<int>(size) ? 0 : kTransferFailed;
  });
  return rc == kDone ? kDone : kTransferFailed;
}
