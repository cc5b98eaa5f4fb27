// What a download's caller and its worker share, without WinINet: when the
// caller gives up, that the worker touches nothing of the caller's afterwards,
// and who closes the worker's handles.
#include "TransferState.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <string>
#include <thread>

namespace {

const HINTERNET kInternet = reinterpret_cast<HINTERNET>(1);
const HINTERNET kConnection = reinterpret_cast<HINTERNET>(2);
const HINTERNET kRequest = reinterpret_cast<HINTERNET>(3);

DownloadLimits Limits(unsigned long answerMs, unsigned long transferMs) {
  DownloadLimits limits;
  limits.answerMs = answerMs;
  limits.transferMs = transferMs;
  return limits;
}

// A sink that keeps what it is given in received, and tells by alive whether
// the state still holds it.
struct RecordingSink {
  std::shared_ptr<std::string> received = std::make_shared<std::string>();
  std::weak_ptr<std::string> alive = received;
  TransferState::Sink Make() {
    std::shared_ptr<std::string> into = received;
    received.reset();
    return [into](const char* data, DWORD size) {
      into->append(data, size);
      return 0;
    };
  }
};

TEST(TransferState, TheSinkTakesPiecesUntilTheCallerGivesUpAndIsLetGoOfThen) {
  RecordingSink sink;
  TransferState state(Limits(0, 60000), sink.Make());
  ASSERT_TRUE(state.Ready());
  std::shared_ptr<std::string> seen = sink.alive.lock();
  EXPECT_EQ(state.Deliver("abc", 3), 0);
  EXPECT_EQ(*seen, "abc");

  TransferStage stage = TRANSFER_BODY;
  ASSERT_TRUE(state.GiveUpIfDue(stage));  // the answer's bound of 0 has passed
  EXPECT_EQ(stage, TRANSFER_ANSWER);
  EXPECT_EQ(state.Deliver("def", 3), TRANSFER_GIVEN_UP);
  EXPECT_EQ(*seen, "abc");
  seen.reset();
  EXPECT_TRUE(sink.alive.expired()) << "the state holds nothing of the caller's";
}

TEST(TransferState, EachStageHasItsOwnDeadline) {
  TransferStage stage = TRANSFER_ANSWER;
  {
    SCOPED_TRACE("waiting for an answer: the answer's bound");
    TransferState state(Limits(0, 60000), nullptr);
    EXPECT_EQ(state.MillisLeft(), 0u);
    EXPECT_TRUE(state.GiveUpIfDue(stage));
  }
  {
    SCOPED_TRACE("reading the body: only the whole transfer's bound");
    TransferState state(Limits(0, 60000), nullptr);
    state.BeginBody();
    EXPECT_GT(state.MillisLeft(), 50000u);
    EXPECT_FALSE(state.GiveUpIfDue(stage));
  }
  {
    SCOPED_TRACE("the whole transfer's bound, in either stage");
    TransferState state(Limits(60000, 0), nullptr);
    EXPECT_TRUE(state.GiveUpIfDue(stage));
  }
  {
    SCOPED_TRACE("each request starts its answer's bound anew");
    TransferState state(Limits(60000, 120000), nullptr);
    state.BeginBody();
    state.BeginRequest();
    EXPECT_GT(state.MillisLeft(), 50000u);
    EXPECT_LE(state.MillisLeft(), 60000u);
  }
}

TEST(TransferState, AResultThatCameIsNeverGivenUp) {
  TransferState state(Limits(0, 0), nullptr);
  state.Finish(1);
  EXPECT_EQ(WaitForSingleObject(state.Finished(), 0), WAIT_OBJECT_0);
  TransferStage stage;
  EXPECT_FALSE(state.GiveUpIfDue(stage));
  EXPECT_EQ(state.Result(), 1);
  state.Finish(-100);
  EXPECT_EQ(state.Result(), 1) << "the first result stands";
}

// A worker in a call that waits on the network: the cancel takes its handles,
// and the worker, back from the call, leaves them alone.
TEST(TransferState, ACancelClosesTheHandlesOfACallThatWaitsOnTheNetwork) {
  TransferState state(Limits(0, 60000), nullptr);
  state.SetHandles(kInternet, kConnection, kRequest);
  ASSERT_TRUE(state.EnterCall());
  state.NetworkWait();
  TransferStage stage;
  ASSERT_TRUE(state.GiveUpIfDue(stage));

  HINTERNET handles[3] = {nullptr, nullptr, nullptr};
  EXPECT_TRUE(state.TakeHandlesToCancel(handles));
  EXPECT_EQ(handles[0], kInternet);
  EXPECT_EQ(handles[1], kConnection);
  EXPECT_EQ(handles[2], kRequest);

  EXPECT_FALSE(state.LeaveCall()) << "the caller gave up";
  EXPECT_FALSE(state.TakeBackHandles(true)) << "closed by the cancel, not the worker's to close";
  EXPECT_FALSE(state.EnterCall());
}

// Not yet waiting on the network, the call may not have looked its handle up:
// the cancel waits, and takes the handles once the call waits.
TEST(TransferState, ACancelWaitsUntilTheCallWaitsOnTheNetwork) {
  TransferState state(Limits(0, 60000), nullptr);
  state.SetHandles(kInternet, kConnection, kRequest);
  state.NetworkWait();  // outside a call: not one that may be cancelled
  ASSERT_TRUE(state.EnterCall());
  TransferStage stage;
  ASSERT_TRUE(state.GiveUpIfDue(stage));

  HINTERNET handles[3] = {nullptr, nullptr, nullptr};
  std::future<bool> cancel = std::async(std::launch::async, [&] { return state.TakeHandlesToCancel(handles); });
  EXPECT_EQ(cancel.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  state.NetworkWait();
  EXPECT_TRUE(cancel.get());
  EXPECT_EQ(handles[2], kRequest);
}

// A worker that leaves its call and stops of itself closes its own handles;
// the cancel then has nothing to do.
TEST(TransferState, AWorkerThatStopsOfItselfClosesItsOwnHandles) {
  TransferState state(Limits(0, 60000), nullptr);
  state.SetHandles(kInternet, kConnection, kRequest);
  ASSERT_TRUE(state.EnterCall());
  TransferStage stage;
  ASSERT_TRUE(state.GiveUpIfDue(stage));

  HINTERNET handles[3] = {nullptr, nullptr, nullptr};
  std::future<bool> cancel = std::async(std::launch::async, [&] { return state.TakeHandlesToCancel(handles); });
  EXPECT_FALSE(state.LeaveCall());
  EXPECT_TRUE(state.TakeBackHandles(true)) << "still the worker's own";
  EXPECT_FALSE(cancel.get());
  EXPECT_EQ(handles[2], nullptr);
}

// Handles closed between two requests of a redirect are the worker's, and no
// cancel may take them after.
TEST(TransferState, HandlesTakenBackBetweenRequestsAreNoLongerTheCancels) {
  TransferState state(Limits(60000, 60000), nullptr);
  state.SetHandles(kInternet, kConnection, kRequest);
  EXPECT_TRUE(state.TakeBackHandles(false));
  state.SetHandles(kInternet, nullptr, nullptr);
  ASSERT_TRUE(state.EnterCall());
  state.NetworkWait();
  HINTERNET handles[3] = {nullptr, nullptr, nullptr};
  EXPECT_TRUE(state.TakeHandlesToCancel(handles));
  EXPECT_EQ(handles[0], kInternet);
  EXPECT_EQ(handles[1], nullptr);
  EXPECT_EQ(handles[2], nullptr);
}

}  // namespace
