// Opening an HTTP or HTTPS GET request through WinINet on a download's worker
// thread, with every wait bounded and redirects followed here, up to a
// count: the steps that both downloads share before they read the answer's
// body.
#pragma once
#include "TransferState.h"

#include <windows.h>
#include <wininet.h>

// The worker's WinINet handles: closed by the worker when it ends, unless a
// cancel took them (see TransferState).
struct HttpRequestHandles {
  HINTERNET internet = nullptr;
  HINTERNET connection = nullptr;
  HINTERNET request = nullptr;
};

enum {
  HTTP_REQUEST_OPEN = 0,
  HTTP_REQUEST_NO_CONNECTION = -2,     // no internet connection
  HTTP_REQUEST_NO_INTERNET = -3,       // no Internet handle
  HTTP_REQUEST_NOT_OPENED = -4,        // not opened, no answer in time, not a
                                       // 2xx status, or too many redirects
};

// Sends a GET request for url (http or https) and waits for a 2xx answer,
// following redirects up to the state's limit. Each request starts its
// answer's bound in state, and each call that waits goes through it, so that
// the caller can give up and cancel. On HTTP_REQUEST_OPEN, handles.request
// reads the body and announced holds its Content-Length (-1 when none was
// announced). TRANSFER_GIVEN_UP when the caller gave up.
int OpenHttpRequest(const char* url, TransferState& state, HttpRequestHandles& handles, long long& announced);

// Closes the handles unless a cancel took them.
void CloseHttpRequest(TransferState& state, HttpRequestHandles& handles);

// The flags that a request for the configured address url is opened with: no
// cache, no UI, and the secure set for a URL containing "https:" anywhere or
// with an https scheme. Redirects are not followed by WinINet
// (INTERNET_FLAG_NO_AUTO_REDIRECT is added when opening); a redirect's target
// is secure by its own scheme only.
DWORD DownloadUrlFlags(const char* url);
