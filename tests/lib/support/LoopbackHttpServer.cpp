#include "LoopbackHttpServer.h"

#include <ws2tcpip.h>

#include <stdio.h>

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

const char* Reason(int status) {
  switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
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
    Answer(client);
    shutdown(client, SD_SEND);
    closesocket(client);
  }
}

void LoopbackHttpServer::Answer(SOCKET client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
    int n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return;
    request.append(buffer, static_cast<size_t>(n));
  }
  // "GET <path> HTTP/1.1"
  size_t start = request.find(' ');
  size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
  if (end == std::string::npos) return;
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
  long long length = answer.announcedLength >= 0 ? answer.announcedLength
                                                 : static_cast<long long>(answer.body.size());
  char head[256];
  int n = answer.sendLength
              ? snprintf(head, sizeof head,
                         "HTTP/1.1 %d %s\r\nContent-Type: application/octet-stream\r\n"
                         "Content-Length: %lld\r\nConnection: close\r\n\r\n",
                         answer.status, Reason(answer.status), length)
              : snprintf(head, sizeof head,
                         "HTTP/1.1 %d %s\r\nContent-Type: application/octet-stream\r\n"
                         "Connection: close\r\n\r\n",
                         answer.status, Reason(answer.status));
  if (SendAll(client, head, static_cast<size_t>(n)))
    SendAll(client, answer.body.data(), answer.body.size());
}
