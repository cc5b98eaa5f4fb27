// Finding the message box that is up on the calling thread, for tests that
// play the user with a thread timer.
#pragma once

#include <windows.h>

namespace calclibtest {

// The visible dialog box (class "#32770") of this thread, or nullptr.
HWND FindThreadMessageBox();

}  // namespace calclibtest
