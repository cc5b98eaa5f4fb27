// A small HTTP/1.1 server on 127.0.0.1 for download tests: it runs on a thread
// of its own from construction to destruction, answers GET requests from a
// table of paths (404 for any other path) and closes each connection after
// one answer. An answer may announce more bytes than it sends, to play a
// connection that breaks off.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct HttpAnswer {
  int status = 200;
  std::string body;
  long long announcedLength = -1;  // Content-Length to send; -1: the body's size
  bool sendLength = true;          // false: no Content-Length, end by closing
};

class LoopbackHttpServer {
public:
  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  bool listening() const { return listener_ != INVALID_SOCKET; }
  // path starts with "/" and may carry a query.
  void Serve(const std::string& path, const HttpAnswer& answer);
  std::string Url(const std::string& path) const;
  int Requests(const std::string& path) const;

  // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
  static int UnusedPort();

private:
  void Run();
  void Answer(SOCKET client);

  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  mutable std::mutex mutex_;
  std::map<std::string, HttpAnswer> answers_;
  std::map<std::string, int> requests_;
  std::thread thread_;
};
