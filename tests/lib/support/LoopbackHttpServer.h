// A small HTTP/1.1 server on 127.0.0.1 for download tests: it runs from
// construction to destruction, answers GET requests from a table of paths
// (404 for any other path) and closes each connection after one answer. Each
// connection is served on a thread of its own, so a connection that is held
// or dripped does not keep the next one waiting. An answer may also play a
// misbehaving service: announce more bytes than it sends (a connection that
// breaks off), never answer or fall silent in the middle (the connection is
// held open until the server stops or hangs up), trickle its body, drip its
// headers or its first chunk line one byte at a time without end, redirect,
// or send a body too large to keep, made while it is sent.
#pragma once
#include <winsock2.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct HttpAnswer {
  int status = 200;
  std::string body;
  long long announcedLength = -1;  // Content-Length to send; -1: the body's size
  bool sendLength = true;          // false: no Content-Length, end by closing
  std::string location;            // sent as Location when not empty
  long long generatedLength = -1;  // >= 0: the body is this many bytes of
                                   // GeneratedBody, made while sending
  bool neverAnswer = false;        // reads the request and says nothing
  long long silentAfter = -1;      // >= 0: the headers and this many body bytes,
                                   // then nothing more
  unsigned dripMs = 0;             // > 0: the body one byte at a time, with
                                   // this pause before each
  unsigned headerDripMs = 0;       // > 0: the status line, then header bytes one
                                   // at a time with this pause before each,
                                   // never reaching the end of the headers
  unsigned chunkLineDripMs = 0;    // > 0: chunked headers at once, then the
                                   // first chunk's size line one byte at a time
                                   // with this pause before each, never ending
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
  // Ends every answer in progress and closes its connection, the held ones
  // too; later connections are served as before.
  void HangUp();

  // A port on 127.0.0.1 where nothing listens (it was free a moment ago).
  static int UnusedPort();
  // The bytes from..from+count of a generated body.
  static std::string GeneratedBody(long long from, size_t count);

private:
  void Run();
  // One connection, on its own thread: the answer, then the close.
  void Serve(SOCKET client);
  // false when the connection is to be held open silent.
  bool Answer(SOCKET client, unsigned hangups);
  // True once the server stops, or hung up on the answers begun before.
  bool Ending(unsigned hangups) const { return stop_ || hangups_ != hangups; }
  bool SendAll(SOCKET s, const char* data, size_t size, unsigned hangups) const;
  // The headers and size bytes of the generated body, without a pause.
  void SendGenerated(SOCKET client, const std::string& head, long long size, unsigned hangups) const;
  // Sends text one byte at a time (cycled), each after a pause, until the
  // answer ends.
  void Drip(SOCKET client, const std::string& text, unsigned pauseMs, unsigned hangups) const;

  SOCKET listener_ = INVALID_SOCKET;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<unsigned> hangups_{0};
  mutable std::mutex mutex_;
  std::map<std::string, HttpAnswer> answers_;
  std::map<std::string, int> requests_;
  std::vector<std::thread> connections_;  // joined when the server stops
  std::thread thread_;
};
