// How long the server runs: only one at a time (its objects and ProgIDs are
// machine-wide), and no longer than the process that started it, so that a
// host killed on a time-out leaves no server for the next run's clients.
#pragma once

#include <windows.h>

// Holds the machine-wide name of the running server for its lifetime.
class SingleServer {
public:
  SingleServer();
  ~SingleServer();
  SingleServer(const SingleServer&) = delete;
  SingleServer& operator=(const SingleServer&) = delete;

  // false when another server holds the name.
  bool Alone() const { return alone_; }

private:
  HANDLE mutex_ = nullptr;
  bool alone_ = false;
};

// The process that started this one, opened to wait for its end.
class StarterProcess {
public:
  StarterProcess();
  ~StarterProcess();
  StarterProcess(const StarterProcess&) = delete;
  StarterProcess& operator=(const StarterProcess&) = delete;

  // NULL when there is no starter to watch: started from outside Windows,
  // or the starter has ended already.
  HANDLE Handle() const { return process_; }
  // The starter has ended (maybe before this process could open it).
  bool Ended() const { return gone_ || (process_ && WaitForSingleObject(process_, 0) == WAIT_OBJECT_0); }

private:
  HANDLE process_ = nullptr;
  bool gone_ = false;
};

// Dispatches the apartment's messages (the calls of the clients) until
// WM_QUIT, or until the starter ends.
void RunMessageLoop(const StarterProcess& starter);
