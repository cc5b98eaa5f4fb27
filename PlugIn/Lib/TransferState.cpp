/*
 * All the shared state sits behind one exclusive SRW lock, and every event is set while that lock
 * is held. The worker brackets each network call with EnterCall and LeaveCall and reports waits
 * through NetworkWait. The caller uses MillisLeft and GiveUpIfDue. After it gives up, a cancel
 * loops in TakeHandlesToCancel, woken through changed_, until it may close the handles or the
 * worker has taken them back.
 */
#include "TransferState.h"

#include <utility>

namespace {

// Holds an SRW lock for its scope.
class Locked {
public:
  explicit Locked(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
  ~Locked() { ReleaseSRWLockExclusive(&lock_); }
  Locked(const Locked&) = delete;
  Locked& operator=(const Locked&) = delete;

private:
  SRWLOCK& lock_;
};

}  // namespace

TransferState::TransferState(const DownloadLimits& limits, Sink sink)
    : limits_(limits),
      finished_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
      changed_(CreateEventA(nullptr, FALSE, FALSE, nullptr)),
      sink_(std::move(sink)),
      transferEnd_(GetTickCount64() + limits.transferMs),
      // The caller waits from now on, before the worker has started its first
      // request: that request's bound runs from here until BeginRequest.
      answerEnd_(GetTickCount64() + limits.answerMs) {}

void TransferState::BeginRequest() {
  Locked hold(lock_);
  stage_ = TRANSFER_ANSWER;
  answerEnd_ = GetTickCount64() + limits_.answerMs;
}

void TransferState::BeginBody() {
  Locked hold(lock_);
  stage_ = TRANSFER_BODY;
}

int TransferState::Deliver(const char* data, DWORD size) {
  Locked hold(lock_);
  // The sink runs under the lock, so GiveUpIfDue cannot drop it while it runs and has to wait
  // until it returns.
  if (gaveUp_ || !sink_) return TRANSFER_GIVEN_UP;
  return sink_(data, size);
}

void TransferState::Finish(int result) {
  Locked hold(lock_);
  if (done_) return;
  done_ = true;
  result_ = result;
  SetEvent(finished_.Get());
}

bool TransferState::EnterCall() {
  Locked hold(lock_);
  if (gaveUp_) return false;
  // networkWait_ is cleared so that a wait reported during an earlier call cannot let a cancel
  // close handles before this call has looked them up.
  callOpen_ = true;
  networkWait_ = false;
  return true;
}

bool TransferState::LeaveCall() {
  Locked hold(lock_);
  callOpen_ = networkWait_ = false;
  SetEvent(changed_.Get());
  return !gaveUp_;
}

void TransferState::NetworkWait() {
  Locked hold(lock_);
  if (!callOpen_) return;  // not one of the calls that may be cancelled
  networkWait_ = true;
  SetEvent(changed_.Get());
}

void TransferState::SetHandles(HINTERNET internet, HINTERNET connection, HINTERNET request) {
  Locked hold(lock_);
  handles_[0] = internet;
  handles_[1] = connection;
  handles_[2] = request;
}

bool TransferState::TakeBackHandles(bool lastOnes) {
  Locked hold(lock_);
  if (lastOnes) {
    handlesBack_ = true;
    SetEvent(changed_.Get());
  }
  // Once a cancel has taken the handles, it closes them and the worker must not close them again.
  // Otherwise clearing them here keeps a later cancel from closing handles the worker is closing
  // itself.
  if (cancelled_) return false;
  handles_[0] = handles_[1] = handles_[2] = nullptr;
  return true;
}

ULONGLONG TransferState::DeadlineLocked() const {
  // Example: in the answer stage with answerEnd_ 5000 and transferEnd_ 60000, the deadline is
  // 5000; in the body stage it is 60000.
  return stage_ == TRANSFER_ANSWER && answerEnd_ < transferEnd_ ? answerEnd_ : transferEnd_;
}

DWORD TransferState::MillisLeft() const {
  Locked hold(lock_);
  const ULONGLONG now = GetTickCount64(), end = DeadlineLocked();
  if (now >= end) return 0;
  const ULONGLONG left = end - now;
  return left < INFINITE ? static_cast<DWORD>(left) : INFINITE - 1;
}

bool TransferState::GiveUpIfDue(TransferStage& stage) {
  // dropped is declared before the guard, so it is destroyed after the lock is released and the
  // sink's destructor runs unlocked.
  Sink dropped;  // the caller's sink, let go of outside the lock
  Locked hold(lock_);
  if (done_ || GetTickCount64() < DeadlineLocked()) return false;
  gaveUp_ = true;
  stage = stage_;
  dropped.swap(sink_);
  SetEvent(changed_.Get());
  return true;
}

void TransferState::DropSink() {
  Sink dropped;
  Locked hold(lock_);
  dropped.swap(sink_);
}

int TransferState::Result() const {
  Locked hold(lock_);
  return result_;
}

bool TransferState::TakeHandlesToCancel(HINTERNET handles[3]) {
  for (;;) {
    {
      Locked hold(lock_);
      if (handlesBack_ || cancelled_) return false;
      if (callOpen_ && networkWait_) {
        cancelled_ = true;
        for (int i = 0; i < 3; ++i) {
          handles[i] = handles_[i];
          handles_[i] = nullptr;
        }
        return true;
      }
    }
    // changed_ resets itself, so each SetEvent wakes this wait once, and the state is then checked
    // again under the lock.
    WaitForSingleObject(changed_.Get(), INFINITE);
  }
}
