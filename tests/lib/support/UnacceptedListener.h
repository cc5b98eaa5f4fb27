// A listening socket on 127.0.0.1 that never accepts, its queue of
// connections filled with its own: Linux then drops further connection
// requests, so a client's connect waits until the client's own attempts give
// up (some two minutes). It plays a service whose host is overloaded or whose
// packets are lost.
#pragma once
#include <winsock2.h>

#include <string>
#include <vector>

class UnacceptedListener {
public:
  UnacceptedListener();
  ~UnacceptedListener();
  UnacceptedListener(const UnacceptedListener&) = delete;
  UnacceptedListener& operator=(const UnacceptedListener&) = delete;

  // True once the queue is full: a further connection request was not
  // answered within a moment.
  bool ready() const { return ready_; }
  std::string Url(const std::string& path) const;

private:
  SOCKET listener_ = INVALID_SOCKET;
  std::vector<SOCKET> queued_;  // the connections that fill the queue
  int port_ = 0;
  bool ready_ = false;
};
