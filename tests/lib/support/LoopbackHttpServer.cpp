#include "LoopbackHttpServer.h"

#include <ws2tcpip.h>

namespace {
// Winsock is started once per program and left running until it ends.
void StartWinsock() {
  static bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  (void)started;
}

SOCKET ListenOnLoopback(int& port) {
  SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
  if (s == INVALID_SOCKET) return s;
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  int size = sizeof address;
  if (bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(s, 16) != 0 ||
      getsockname(s, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    closesocket(s);
    return INVALID_SOCKET;
  }
  port = ntohs(address.sin_port);
  return s;
}

// How long a connection's thread waits on its socket before it looks again
// whether the server stops: a client that stops reading or never sends its
// request cannot keep the server from stopping.
const long kPollMs = 50;
// Pieces of a generated body: a multiple of the body's period of 256 bytes.
const size_t kGeneratedPiece = 1 << 20;
// What the system may hold of a generated body on its way: a client that
// reads as fast as it can never finds nothing there (a flood never runs dry).
const int kGeneratedInFlight = 8 << 20;

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 307: return "Temporary Redirect";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

// Waits until s can be read (or written) for at most kPollMs.
bool Ready(SOCKET s, bool write) {
  fd_set set;
  FD_ZERO(&set);
  FD_SET(s, &set);
  timeval wait = {0, kPollMs * 1000};
  return select(0, write ? nullptr : &set, write ? &set : nullptr, nullptr, &wait) > 0;
}
}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  StartWinsock();
  listener_ = ListenOnLoopback(port_);
  if (listener_ != INVALID_SOCKET) thread_ = std::thread(&LoopbackHttpServer::Run, this);
}

LoopbackHttpServer::~LoopbackHttpServer() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (std::thread& t : connections_) t.join();
  if (listener_ != INVALID_SOCKET) closesocket(listener_);
}

void LoopbackHttpServer::Serve(const std::string& path, const HttpAnswer& answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = answer;
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LoopbackHttpServer::Requests(const std::string& path) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = requests_.find(path);
  return it == requests_.end() ? 0 : it->second;
}

void LoopbackHttpServer::HangUp() { ++hangups_; }

std::string LoopbackHttpServer::GeneratedBody(long long from, size_t count) {
  std::string s(count, '\0');
  for (size_t i = 0; i < count; ++i) s[i] = static_cast<char>(((from + static_cast<long long>(i)) * 31 + 7) % 256);
  return s;
}

int LoopbackHttpServer::UnusedPort() {
  StartWinsock();
  int port = 0;
  SOCKET s = ListenOnLoopback(port);
  if (s != INVALID_SOCKET) closesocket(s);
  return port;
}

void LoopbackHttpServer::Run() {
  while (!stop_) {
    if (!Ready(listener_, false)) continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    connections_.emplace_back(static_cast<void (LoopbackHttpServer::*)(SOCKET)>(&LoopbackHttpServer::Serve), this,
                              client);
  }
}

void LoopbackHttpServer::Serve(SOCKET client) {
  unsigned hangups = hangups_;
  if (!Answer(client, hangups)) {
    while (!Ending(hangups)) Sleep(kPollMs);  // silent: the client waits in vain
  }
  shutdown(client, SD_SEND);
  closesocket(client);
}

bool LoopbackHttpServer::SendAll(SOCKET s, const char* data, size_t size, unsigned hangups) const {
  while (size > 0) {
    if (Ending(hangups)) return false;
    if (!Ready(s, true)) continue;
    int n = send(s, data, size > 65536 ? 65536 : static_cast<int>(size), 0);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

void LoopbackHttpServer::SendGenerated(SOCKET client, const std::string& head, long long size,
                                       unsigned hangups) const {
  // The generated body repeats every 256 bytes, so one piece made ahead
  // serves at every multiple of its size, and the body follows the headers
  // at once and as fast as the client takes it.
  static const std::string piece = GeneratedBody(0, kGeneratedPiece);
  setsockopt(client, SOL_SOCKET, SO_SNDBUF, reinterpret_cast<const char*>(&kGeneratedInFlight),
             sizeof kGeneratedInFlight);
  size_t first = size < static_cast<long long>(kGeneratedPiece) ? static_cast<size_t>(size) : kGeneratedPiece;
  if (!SendAll(client, (head + piece.substr(0, first)).data(), head.size() + first, hangups)) return;
  for (long long sent = static_cast<long long>(first); sent < size;) {
    long long left = size - sent;
    size_t n = left < static_cast<long long>(kGeneratedPiece) ? static_cast<size_t>(left) : kGeneratedPiece;
    if (!SendAll(client, piece.data(), n, hangups)) return;
    sent += static_cast<long long>(n);
  }
}

void LoopbackHttpServer::Drip(SOCKET client, const std::string& text, unsigned pauseMs, unsigned hangups) const {
  for (size_t i = 0; !Ending(hangups); i = (i + 1) % text.size()) {
    Sleep(pauseMs);
    if (!SendAll(client, &text[i], 1, hangups)) return;
  }
}

bool LoopbackHttpServer::Answer(SOCKET client, unsigned hangups) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    if (Ending(hangups)) return true;
    if (!Ready(client, false)) continue;
    int n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return true;
    request.append(buffer, static_cast<size_t>(n));
  }
  // "GET <path> HTTP/1.1"
  size_t start = request.find(' ');
  size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  if (end == std::string::npos) return true;
  std::string path = request.substr(start + 1, end - start - 1);

  HttpAnswer answer;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++requests_[path];
    auto it = answers_.find(path);
    if (it != answers_.end())
      answer = it->second;
    else {
      answer.status = 404;
      answer.body = "<html><body>not found</body></html>";
    }
  }
  if (answer.neverAnswer) return false;

  std::string status = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) + "\r\n";
  if (answer.headerDripMs > 0) {
    // Header lines without end, never the blank line that ends them.
    if (SendAll(client, status.data(), status.size(), hangups))
      Drip(client, "X-Drip: 0\r\n", answer.headerDripMs, hangups);
    return true;
  }
  if (answer.chunkLineDripMs > 0) {
    std::string head = status + "Content-Type: application/octet-stream\r\nTransfer-Encoding: chunked\r\n\r\n";
    // Leading zeros of a chunk size that never comes to its end of line.
    if (SendAll(client, head.data(), head.size(), hangups)) Drip(client, "0", answer.chunkLineDripMs, hangups);
    return true;
  }

  long long bodySize = answer.generatedLength >= 0 ? answer.generatedLength
                                                   : static_cast<long long>(answer.body.size());
  long long length = answer.announcedLength >= 0 ? answer.announcedLength : bodySize;
  std::string head = status + "Content-Type: application/octet-stream\r\n";
  if (answer.sendLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  long long toSend = answer.silentAfter >= 0 && answer.silentAfter < bodySize ? answer.silentAfter : bodySize;
  if (answer.generatedLength >= 0 && answer.dripMs == 0) {
    SendGenerated(client, head, toSend, hangups);
    return answer.silentAfter < 0;
  }
  if (!SendAll(client, head.data(), head.size(), hangups)) return true;

  if (answer.dripMs > 0) {
    for (long long sent = 0; sent < toSend && !Ending(hangups); ++sent) {
      Sleep(answer.dripMs);
      std::string byte = answer.generatedLength < 0 ? answer.body.substr(static_cast<size_t>(sent), 1)
                                                    : GeneratedBody(sent, 1);
      if (!SendAll(client, byte.data(), 1, hangups)) break;
    }
  } else {
    SendAll(client, answer.body.data(), static_cast<size_t>(toSend), hangups);
  }
  return answer.silentAfter < 0;
}
