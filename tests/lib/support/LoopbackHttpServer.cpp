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

// A client that stops reading cannot keep the server's thread, and so its
// stop, waiting longer than this for one send.
const DWORD kSendWaitMs = 10000;
// Pieces of a generated body.
const size_t kGeneratedPiece = 65536;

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

bool SendAll(SOCKET s, const char* data, size_t size) {
  while (size > 0) {
    int n = send(s, data, size > 65536 ? 65536 : static_cast<int>(size), 0);
    if (n <= 0) return false;
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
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
  for (SOCKET s : held_) closesocket(s);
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
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(listener_, &readable);
    timeval wait = {0, 50000};
    if (select(0, &readable, nullptr, nullptr, &wait) <= 0) continue;
    SOCKET client = accept(listener_, nullptr, nullptr);
    if (client == INVALID_SOCKET) continue;
    DWORD sendWait = kSendWaitMs;
    setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&sendWait), sizeof sendWait);
    if (!Answer(client)) {
      held_.push_back(client);  // silent: the client waits in vain
      continue;
    }
    shutdown(client, SD_SEND);
    closesocket(client);
  }
}

bool LoopbackHttpServer::Answer(SOCKET client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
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

  long long bodySize = answer.generatedLength >= 0 ? answer.generatedLength
                                                   : static_cast<long long>(answer.body.size());
  long long length = answer.announcedLength >= 0 ? answer.announcedLength : bodySize;
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + " " + Reason(answer.status) +
                     "\r\nContent-Type: application/octet-stream\r\n";
  if (answer.sendLength) head += "Content-Length: " + std::to_string(length) + "\r\n";
  if (!answer.location.empty()) head += "Location: " + answer.location + "\r\n";
  head += "Connection: close\r\n\r\n";
  if (!SendAll(client, head.data(), head.size())) return true;

  long long toSend = answer.silentAfter >= 0 && answer.silentAfter < bodySize ? answer.silentAfter : bodySize;
  if (answer.dripMs > 0) {
    for (long long sent = 0; sent < toSend && !stop_; ++sent) {
      Sleep(answer.dripMs);
      std::string byte = answer.generatedLength < 0 ? answer.body.substr(static_cast<size_t>(sent), 1)
                                                    : GeneratedBody(sent, 1);
      if (!SendAll(client, byte.data(), 1)) break;
    }
  } else if (answer.generatedLength < 0) {
    SendAll(client, answer.body.data(), static_cast<size_t>(toSend));
  } else {
    for (long long sent = 0; sent < toSend && !stop_;) {
      long long left = toSend - sent;
      size_t piece = left < static_cast<long long>(kGeneratedPiece) ? static_cast<size_t>(left) : kGeneratedPiece;
      if (!SendAll(client, GeneratedBody(sent, piece).data(), piece)) break;
      sent += static_cast<long long>(piece);
    }
  }
  return answer.silentAfter < 0;
}
