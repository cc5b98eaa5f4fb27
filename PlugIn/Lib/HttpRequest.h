// Opening an HTTP or HTTPS GET request through WinINet with every wait
// bounded and redirects followed here, up to a count: the steps that both
// downloads share before they read the answer's body.
#pragma once
#include "DownloadLimits.h"
#include "InternetHandle.h"

#include <windows.h>

// The end of a download's whole transfer, fixed when the download starts.
class DownloadDeadline {
public:
  explicit DownloadDeadline(unsigned long ms) : End(GetTickCount64() + ms) {}
  bool Passed() const { return GetTickCount64() >= End; }

private:
  ULONGLONG End;
};

// The handles of an open request, closed request first.
struct HttpRequestHandles {
  InternetHandle internet;
  InternetHandle connection;
  InternetHandle request;
};

enum {
  HTTP_REQUEST_OPEN = 0,
  HTTP_REQUEST_NO_CONNECTION = -2,     // no internet connection
  HTTP_REQUEST_NO_INTERNET = -3,       // no Internet handle
  HTTP_REQUEST_NOT_OPENED = -4,        // not opened, no answer in time, not a
                                       // 2xx status, or too many redirects
};

// Sends a GET request for url (http or https) and waits for a 2xx answer,
// following redirects up to limits.maxRedirects. On HTTP_REQUEST_OPEN,
// handles.request reads the body and announced holds its Content-Length
// (-1 when none was announced).
int OpenHttpRequest(const char* url, const DownloadLimits& limits, const DownloadDeadline& deadline,
                    HttpRequestHandles& handles, long long& announced);

// The flags that a request for url is opened with: no cache, no UI, and for
// a URL containing "https:" anywhere the secure set. Redirects are not
// followed by WinINet (INTERNET_FLAG_NO_AUTO_REDIRECT is added when opening).
DWORD DownloadUrlFlags(const char* url);
