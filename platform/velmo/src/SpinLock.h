// The library's lock: callers run on one thread, so it is nearly always free, and
// then taking and leaving it costs one atomic exchange instead of a mutex's two
// interlocked operations (a record walk takes it twice per record). A caller that
// finds it taken yields, and after a while sleeps, until it is free.
#pragma once
#include <windows.h>

#include <atomic>

namespace velmo {

class SpinLock {
public:
  void lock() {
    for (unsigned tries = 0; taken_.exchange(true, std::memory_order_acquire); ++tries) {
      if (tries < 64)
        SwitchToThread();
      else
        Sleep(1);
    }
  }
  void unlock() { taken_.store(false, std::memory_order_release); }

private:
  std::atomic<bool> taken_{false};
};

}  // namespace velmo
