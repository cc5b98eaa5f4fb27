#include "UnacceptedListener.h"

#include <ws2tcpip.h>

namespace {

// A connection request that is not answered within this time was dropped.
const long kAnswerMs = 300;
// More than the queue of a backlog of 0 can hold.
const int kMaxQueued = 16;

// Starts a connection to port without waiting; true when it was established
// within kAnswerMs. The socket goes to s either way.
bool ConnectsAtOnce(int port, SOCKET& s) {
  s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return false;
  u_long nonBlocking = 1;
  ioctlsocket(s, FIONBIO, &nonBlocking);
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<u_short>(port));
  if (connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return true;
  if (WSAGetLastError() != WSAEWOULDBLOCK) return false;
  fd_set writable, failed;
  FD_ZERO(&writable);
  FD_ZERO(&failed);
  FD_SET(s, &writable);
  FD_SET(s, &failed);
  timeval wait = {0, kAnswerMs * 1000};
  return select(0, nullptr, &writable, &failed, &wait) > 0 && FD_ISSET(s, &writable);
}

}  // namespace

UnacceptedListener::UnacceptedListener() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (listener_ == INVALID_SOCKET) return;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener_, 0) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
    return;
  port_ = ntohs(address.sin_port);
  for (int i = 0; i < kMaxQueued && !ready_; ++i) {
    SOCKET s = INVALID_SOCKET;
    if (ConnectsAtOnce(port_, s)) {
      queued_.push_back(s);
    } else {
      if (s != INVALID_SOCKET) closesocket(s);
      ready_ = !queued_.empty();
      break;
    }
  }
}

UnacceptedListener::~UnacceptedListener() {
  for (SOCKET s : queued_) closesocket(s);
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
  WSACleanup();
}

std::string UnacceptedListener::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}
