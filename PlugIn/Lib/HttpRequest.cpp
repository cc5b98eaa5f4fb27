#include "HttpRequest.h"

#include "HttpRedirect.h"

#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const char* const kAgent = "http generic";
const DWORD kSecureFlags = INTERNET_FLAG_SECURE | INTERNET_FLAG_NO_COOKIES | INTERNET_FLAG_NO_UI |
                           INTERNET_FLAG_PRAGMA_NOCACHE;  // 0x880300
const DWORD kRequestFlags =
    INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_NO_UI;  // 0x84000200

// Bounds every wait on a handle. Windows hands the Internet handle's bounds
// down to the handles made from it. Wine 8 ignores the send and receive
// bounds of an Internet handle and keeps those of a connection or request
// handle; InternetOpenUrlA gives no such handle before it sends, so a request
// is opened in steps here. The bounds are set on every handle, each before its
// first use. Wine 8 applies the connect bound on no handle (it connects with a
// blocking socket): there the system's own connection attempts end that wait.
bool SetWaitBounds(HINTERNET handle, const DownloadLimits& limits) {
  DWORD connect = limits.connectMs, send = limits.sendMs, receive = limits.receiveMs;
  return InternetSetOptionA(handle, INTERNET_OPTION_CONNECT_TIMEOUT, &connect, sizeof connect) &&
         InternetSetOptionA(handle, INTERNET_OPTION_SEND_TIMEOUT, &send, sizeof send) &&
         InternetSetOptionA(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, &receive, sizeof receive);
}

struct HttpAddress {
  std::string host;
  INTERNET_PORT port = 0;
  std::string object;  // path and query, without a fragment
};

bool CrackHttpUrl(const std::string& url, HttpAddress& address) {
  URL_COMPONENTSA parts = {};
  parts.dwStructSize = sizeof parts;
  parts.dwHostNameLength = 1;  // non-zero with no buffer: point into url
  parts.dwUrlPathLength = 1;
  parts.dwExtraInfoLength = 1;
  if (!InternetCrackUrlA(url.c_str(), 0, 0, &parts)) return false;
  if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS) return false;
  if (!parts.lpszHostName || parts.dwHostNameLength == 0) return false;
  address.host.assign(parts.lpszHostName, parts.dwHostNameLength);
  address.port = parts.nPort;
  address.object.assign(parts.lpszUrlPath ? parts.lpszUrlPath : "", parts.dwUrlPathLength);
  if (parts.lpszExtraInfo) address.object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
  address.object = address.object.substr(0, address.object.find('#'));
  if (address.object.empty()) address.object = "/";
  return true;
}

// Sends one GET request for url on new connection and request handles; its
// status, or 0 when it was not sent or no answer came in time.
int SendRequest(const std::string& url, const DownloadLimits& limits, HttpRequestHandles& handles) {
  handles.request.Reset();
  handles.connection.Reset();
  HttpAddress address;
  if (!CrackHttpUrl(url, address)) return 0;
  handles.connection.Reset(InternetConnectA(handles.internet.Get(), address.host.c_str(), address.port, nullptr,
                                            nullptr, INTERNET_SERVICE_HTTP, 0, 0));
  if (!handles.connection || !SetWaitBounds(handles.connection.Get(), limits)) return 0;
  handles.request.Reset(HttpOpenRequestA(handles.connection.Get(), "GET", address.object.c_str(), nullptr, nullptr,
                                         nullptr, DownloadUrlFlags(url.c_str()) | INTERNET_FLAG_NO_AUTO_REDIRECT, 0));
  if (!handles.request || !SetWaitBounds(handles.request.Get(), limits)) return 0;
  if (!HttpSendRequestA(handles.request.Get(), nullptr, 0, nullptr, 0)) return 0;
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(handles.request.Get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                      nullptr))
    return 0;
  return static_cast<int>(status);
}

// The answer's Content-Length; -1 when none was announced.
long long AnnouncedLength(HINTERNET request) {
  char length[32];
  DWORD size = sizeof length;
  if (!HttpQueryInfoA(request, HTTP_QUERY_CONTENT_LENGTH, length, &size, nullptr)) return -1;
  char* end = nullptr;
  long long value = _strtoi64(length, &end, 10);
  return end != length && value >= 0 ? value : -1;
}

bool QueryLocation(HINTERNET request, std::string& location) {
  char text[INTERNET_MAX_URL_LENGTH + 1];
  DWORD size = sizeof text;
  if (!HttpQueryInfoA(request, HTTP_QUERY_LOCATION, text, &size, nullptr)) return false;
  location.assign(text, size);
  return true;
}

}  // namespace

DWORD DownloadUrlFlags(const char* url) {
  DWORD flags = kRequestFlags;
  if (url && strstr(url, "https:")) flags |= kSecureFlags;
  return flags;
}

int OpenHttpRequest(const char* url, const DownloadLimits& limits, const DownloadDeadline& deadline,
                    HttpRequestHandles& handles, long long& announced) {
  announced = -1;
  DWORD state = 0;
  if (!InternetGetConnectedState(&state, 0)) return HTTP_REQUEST_NO_CONNECTION;
  // The URL flags mean nothing to InternetOpenA; they go with the request.
  handles.internet.Reset(InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!handles.internet) return HTTP_REQUEST_NO_INTERNET;
  if (!SetWaitBounds(handles.internet.Get(), limits)) return HTTP_REQUEST_NO_INTERNET;

  std::string current = url;
  for (int redirects = 0;; ++redirects) {
    if (deadline.Passed()) return HTTP_REQUEST_NOT_OPENED;
    int status = SendRequest(current, limits, handles);
    if (status >= 200 && status <= 299) {
      announced = AnnouncedLength(handles.request.Get());
      return HTTP_REQUEST_OPEN;
    }
    if (!IsRedirectStatus(status) || redirects >= limits.maxRedirects) return HTTP_REQUEST_NOT_OPENED;
    std::string location, next;
    if (!QueryLocation(handles.request.Get(), location) || !ResolveRedirect(current, location, next))
      return HTTP_REQUEST_NOT_OPENED;
    current = next;
  }
}
