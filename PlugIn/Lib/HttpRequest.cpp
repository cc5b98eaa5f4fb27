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

// Bounds each wait on a handle. Windows hands the Internet handle's bounds
// down to the handles made from it; Wine 8 keeps only those of a connection
// or request handle, so they are set on every handle, each before its first
// use. Wine 8 applies the connect bound on no handle (it connects with a
// blocking socket), and no bound here covers a sum of waits (headers or a
// chunk line that come a byte at a time): the caller's deadlines do.
bool SetWaitBounds(HINTERNET handle, const DownloadLimits& limits) {
  DWORD connect = limits.connectMs, send = limits.sendMs, receive = limits.receiveMs;
  return InternetSetOptionA(handle, INTERNET_OPTION_CONNECT_TIMEOUT, &connect, sizeof connect) &&
         InternetSetOptionA(handle, INTERNET_OPTION_SEND_TIMEOUT, &send, sizeof send) &&
         InternetSetOptionA(handle, INTERNET_OPTION_RECEIVE_TIMEOUT, &receive, sizeof receive);
}

// Told by WinINet, on the thread of the call, what the call does. Every wait
// on the network begins with one of these: from then on the call holds its
// handles, and closing them cancels it.
void CALLBACK OnRequestStatus(HINTERNET, DWORD_PTR context, DWORD status, LPVOID, DWORD) {
  switch (status) {
    case INTERNET_STATUS_RESOLVING_NAME:
    case INTERNET_STATUS_CONNECTING_TO_SERVER:
    case INTERNET_STATUS_SENDING_REQUEST:
    case INTERNET_STATUS_RECEIVING_RESPONSE:
      reinterpret_cast<TransferState*>(context)->NetworkWait();
      break;
    default:
      break;
  }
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

void Close(HINTERNET& handle) {
  if (handle) InternetCloseHandle(handle);
  handle = nullptr;
}

// Sends one GET request for url on new connection and request handles: its
// status, 0 when it was not sent or no answer came in time, or
// TRANSFER_GIVEN_UP.
int SendRequest(const std::string& url, bool secure, TransferState& state, HttpRequestHandles& handles) {
  state.BeginRequest();
  if (handles.connection || handles.request) {
    if (!state.TakeBackHandles(false)) return TRANSFER_GIVEN_UP;
    Close(handles.request);
    Close(handles.connection);
  }
  HttpAddress address;
  if (!CrackHttpUrl(url, address)) return 0;
  const DWORD_PTR context = reinterpret_cast<DWORD_PTR>(&state);
  handles.connection = InternetConnectA(handles.internet, address.host.c_str(), address.port, nullptr, nullptr,
                                        INTERNET_SERVICE_HTTP, 0, context);
  if (!handles.connection || !SetWaitBounds(handles.connection, state.Limits())) return 0;
  const DWORD flags = kRequestFlags | (secure ? kSecureFlags : 0) | INTERNET_FLAG_NO_AUTO_REDIRECT;
  handles.request = HttpOpenRequestA(handles.connection, "GET", address.object.c_str(), nullptr, nullptr, nullptr,
                                     flags, context);
  state.SetHandles(handles.internet, handles.connection, handles.request);
  if (!handles.request || !SetWaitBounds(handles.request, state.Limits())) return 0;
  if (!state.EnterCall()) return TRANSFER_GIVEN_UP;
  const BOOL sent = HttpSendRequestA(handles.request, nullptr, 0, nullptr, 0);
  if (!state.LeaveCall()) return TRANSFER_GIVEN_UP;
  if (!sent) return 0;
  DWORD status = 0, size = sizeof status;
  if (!HttpQueryInfoA(handles.request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr))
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

bool HasHttpsScheme(const char* url) { return _strnicmp(url, "https:", 6) == 0; }

}  // namespace

DWORD DownloadUrlFlags(const char* url) {
  DWORD flags = kRequestFlags;
  if (url && (strstr(url, "https:") || HasHttpsScheme(url))) flags |= kSecureFlags;
  return flags;
}

int OpenHttpRequest(const char* url, TransferState& state, HttpRequestHandles& handles, long long& announced) {
  announced = -1;
  DWORD connected = 0;
  if (!InternetGetConnectedState(&connected, 0)) return HTTP_REQUEST_NO_CONNECTION;
  // The URL flags mean nothing to InternetOpenA; they go with the request.
  handles.internet = InternetOpenA(kAgent, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
  if (!handles.internet) return HTTP_REQUEST_NO_INTERNET;
  // The handles made from it inherit the callback.
  if (!SetWaitBounds(handles.internet, state.Limits()) ||
      InternetSetStatusCallbackA(handles.internet, &OnRequestStatus) == INTERNET_INVALID_STATUS_CALLBACK)
    return HTTP_REQUEST_NO_INTERNET;
  state.SetHandles(handles.internet, nullptr, nullptr);

  std::string current = url;
  bool secure = (DownloadUrlFlags(url) & INTERNET_FLAG_SECURE) != 0;
  for (int redirects = 0;; ++redirects) {
    int status = SendRequest(current, secure, state, handles);
    if (status == TRANSFER_GIVEN_UP) return TRANSFER_GIVEN_UP;
    if (status >= 200 && status <= 299) {
      announced = AnnouncedLength(handles.request);
      return HTTP_REQUEST_OPEN;
    }
    if (!IsRedirectStatus(status) || redirects >= state.Limits().maxRedirects) return HTTP_REQUEST_NOT_OPENED;
    std::string location, next;
    bool nextSecure = false;
    if (!QueryLocation(handles.request, location) || !ResolveRedirect(current, secure, location, next, nextSecure))
      return HTTP_REQUEST_NOT_OPENED;
    current = next;
    secure = nextSecure;
  }
}

void CloseHttpRequest(TransferState& state, HttpRequestHandles& handles) {
  if (!state.TakeBackHandles(true)) return;  // a cancel closed them
  Close(handles.request);
  Close(handles.connection);
  Close(handles.internet);
}
