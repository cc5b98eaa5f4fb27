// A download whose deadlines are kept from outside the calls that wait: the
// WinINet calls run on a thread of their own that keeps the module loaded
// (ModuleThread.h), and the calling thread waits for their result no longer
// than the answer's bound of each request and the whole transfer's bound.
// Whatever the service sends and however slowly, the caller has its result in
// time. A download given up is left to end in the system; it touches nothing
// of the caller's afterwards, and a call it is blocked in is cancelled.
#pragma once
#include "TransferState.h"

// Downloads url, handing the body to sink on the worker thread, never after
// this returns. The result: HTTP_BODY_DONE; a failure of the opening
// (HTTP_REQUEST_NO_CONNECTION, HTTP_REQUEST_NO_INTERNET, or
// HTTP_REQUEST_NOT_OPENED, also for an answer that did not come in time);
// HTTP_BODY_FAILED (also for a body that was not whole in time, or a download
// that could not be started); HTTP_BODY_TOO_LARGE; or the sink's failure code.
int RunBoundedDownload(const char* url, const DownloadLimits& limits, TransferState::Sink sink);
