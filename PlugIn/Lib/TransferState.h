// What a download's caller and its worker thread share.
//
// The worker makes the WinINet calls and hands what arrives to the caller's
// sink; the caller waits for the result no longer than the download's
// deadlines and otherwise gives up. From then on the worker touches nothing of
// the caller's again (the sink is dropped under the lock the worker holds
// while it calls it) and makes no further call. A call it is still blocked in
// is cancelled by closing its handles (Windows ends a blocked call that way),
// but only while the call is known to be inside WinINet, holding what it
// works on: its status callback said it now waits on the network. So a handle
// is never closed under a call that has yet to look it up, and a closed handle
// is never used again.
#pragma once
#include "DownloadLimits.h"
#include "KernelHandle.h"

#include <windows.h>
#include <wininet.h>

#include <functional>

// What the caller waits for when a deadline passes.
enum TransferStage {
  TRANSFER_ANSWER,  // a request's status line and headers
  TRANSFER_BODY,    // the body of the answer kept
};

// Deliver's result once the caller gave up.
const int TRANSFER_GIVEN_UP = -102;

class TransferState {
public:
  // Takes one piece of the body; 0, or its own negative failure code.
  typedef std::function<int(const char*, DWORD)> Sink;

  TransferState(const DownloadLimits& limits, Sink sink);
  TransferState(const TransferState&) = delete;
  TransferState& operator=(const TransferState&) = delete;

  // False when the events could not be made: nothing is to be started.
  bool Ready() const { return static_cast<bool>(finished_) && static_cast<bool>(changed_); }
  const DownloadLimits& Limits() const { return limits_; }

  // ---- the worker ----
  // A request starts: its answer is due within limits.answerMs.
  void BeginRequest();
  // The answer to read is in: only the whole transfer's bound is left.
  void BeginBody();
  // Hands a piece to the sink: the sink's code, or TRANSFER_GIVEN_UP.
  int Deliver(const char* data, DWORD size);
  // The download's result; wakes the caller.
  void Finish(int result);
  // Around each call that may wait on the network. false from EnterCall: the
  // caller gave up, the call is not to be made. false from LeaveCall: the
  // caller gave up meanwhile, nothing more is to be done.
  bool EnterCall();
  bool LeaveCall();
  // From the status callback, inside a call: the call waits on the network.
  void NetworkWait();
  // The handles a cancel would close, set whenever they change.
  void SetHandles(HINTERNET internet, HINTERNET connection, HINTERNET request);
  // Before the worker closes handles itself: true when they are still its own
  // (a cancel takes them no longer), false when a cancel closed them.
  // lastOnes: no handle follows, a waiting cancel can end.
  bool TakeBackHandles(bool lastOnes);

  // ---- the caller ----
  HANDLE Finished() const { return finished_.Get(); }
  // Until the nearest deadline; 0 once it passed.
  DWORD MillisLeft() const;
  // Gives up when a deadline has passed and no result came: true, with what
  // was being waited for.
  bool GiveUpIfDue(TransferStage& stage);
  int Result() const;
  // After the result: the sink is let go of here, on the caller's thread.
  void DropSink();

  // ---- the cancel, after the caller gave up ----
  // Waits until the worker waits on the network inside a call (true: its
  // handles are handed over, internet, connection, request, to be closed) or
  // has taken its handles back (false).
  bool TakeHandlesToCancel(HINTERNET handles[3]);

private:
  ULONGLONG DeadlineLocked() const;

  const DownloadLimits limits_;
  mutable SRWLOCK lock_ = SRWLOCK_INIT;
  KernelHandle finished_;  // manual reset: the result is there
  KernelHandle changed_;   // auto reset: wakes a waiting cancel
  Sink sink_;
  const ULONGLONG transferEnd_;
  ULONGLONG answerEnd_;
  TransferStage stage_ = TRANSFER_ANSWER;
  bool done_ = false;
  int result_ = 0;
  bool gaveUp_ = false;
  bool callOpen_ = false;
  bool networkWait_ = false;
  bool cancelled_ = false;
  bool handlesBack_ = false;
  HINTERNET handles_[3] = {nullptr, nullptr, nullptr};
};
