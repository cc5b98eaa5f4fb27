#include "BoundedDownload.h"

#include "HttpBody.h"
#include "HttpRequest.h"
#include "ModuleThread.h"

#include <memory>
#include <string>
#include <utility>

namespace {

typedef std::shared_ptr<TransferState> SharedState;

struct WorkerStart {
  std::string url;
  SharedState state;
};

// The download's own thread: the request, the body, the result, the close.
void WorkerMain(void* param) {
  std::unique_ptr<WorkerStart> start(static_cast<WorkerStart*>(param));
  TransferState& state = *start->state;
  HttpRequestHandles handles;
  long long announced = -1;
  int result = OpenHttpRequest(start->url.c_str(), state, handles, announced);
  if (result == HTTP_REQUEST_OPEN) {
    state.BeginBody();
    result = ReadHttpBody(handles.request, announced, state);
  }
  // The result goes first: Wine's close of a request reads and drops what is
  // left of an announced body for as long as it keeps coming.
  state.Finish(result);
  CloseHttpRequest(state, handles);
}

// After the caller gave up: closes the worker's handles once it waits on the
// network, which ends the wait where the system allows it.
void CancelMain(void* param) {
  std::unique_ptr<SharedState> state(static_cast<SharedState*>(param));
  HINTERNET handles[3] = {nullptr, nullptr, nullptr};
  if (!(*state)->TakeHandlesToCancel(handles)) return;
  for (int i = 2; i >= 0; --i) {
    if (handles[i]) InternetCloseHandle(handles[i]);  // request, connection, Internet
  }
}

void StartCancel(const SharedState& state) {
  SharedState* held = new SharedState(state);
  if (!StartModuleThread(&CancelMain, held)) delete held;  // the worker ends on its own
}

}  // namespace

int RunBoundedDownload(const char* url, const DownloadLimits& limits, TransferState::Sink sink) {
  SharedState state = std::make_shared<TransferState>(limits, std::move(sink));
  if (!state->Ready()) return HTTP_BODY_FAILED;
  WorkerStart* start = new WorkerStart{url, state};
  if (!StartModuleThread(&WorkerMain, start)) {
    delete start;
    return HTTP_BODY_FAILED;
  }
  for (;;) {
    const DWORD waited = WaitForSingleObject(state->Finished(), state->MillisLeft());
    if (waited == WAIT_OBJECT_0) {
      state->DropSink();
      const int result = state->Result();
      return result == TRANSFER_GIVEN_UP ? HTTP_BODY_FAILED : result;
    }
    // A wait that cannot be made at all still ends at the deadline, not in a
    // loop that spins until it.
    if (waited == WAIT_FAILED) Sleep(state->MillisLeft());
    TransferStage stage = TRANSFER_ANSWER;
    if (state->GiveUpIfDue(stage)) {
      StartCancel(state);
      if (stage == TRANSFER_ANSWER) return HTTP_REQUEST_NOT_OPENED;
      return HTTP_BODY_FAILED;
    }
  }
}
