// Drives the modal windows of the calling thread as a user would, from a queue of
// actions (see uiaction.h). A thread timer runs inside every modal loop
// (DialogBox, MessageBox, the common file dialogs), so the driver always acts on
// the topmost enabled modal window, also when one dialog opens another.
//
// Each tick performs at most one action. A control action sends what the user's
// action would send (EN_KILLFOCUS after typing, CBN_SELCHANGE, BN_CLICKED with the
// control's window), and is refused when the user could not do it (disabled
// button, read-only edit, missing item). Every window is recorded when it is
// first seen. A window of the wrong kind for the next action, or one left without
// an action for the idle time, is recorded as an error and dismissed, so that a
// test fails instead of hanging.
#pragma once

#include "uiaction.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace uidriver {

enum class WindowKind { Dialog, FileDialog, MsgBox };

const char* WindowKindName(WindowKind kind);

struct ControlState {
  int id = 0;
  std::string className;
  std::string text;
  bool enabled = false;
  bool visible = false;
  bool readOnly = false;            // edit with ES_READONLY
  int check = -1;                   // check boxes and radio buttons: BST_*, else -1
  std::vector<std::string> items;   // combo and list boxes
  int selected = -1;                // combo and list boxes: current index
};

struct WindowRecord {
  WindowKind kind = WindowKind::Dialog;
  std::string why;       // "shown", "snapshot", or the action that ended the window
  std::string title;
  std::string message;   // message boxes: the text shown
  std::vector<ControlState> controls;

  // The control with that id, or none.
  const ControlState* Find(int id) const;
};

class Driver {
 public:
  Driver();
  ~Driver();  // stops the timer
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;

  void Add(const Action& action);
  // Adds one action in its text form; false with a reason when it does not parse.
  bool AddLine(const std::string& line, std::string* error = nullptr);
  // Adds the actions of a script, one per line; blank lines and lines starting
  // with '#' are skipped. On a bad line nothing is added and the error names
  // the line ("line 3: ...").
  bool AddScript(const std::string& script, std::string* error = nullptr);

  // Where actions come from once the queue is empty: a host that keeps one
  // ordered queue of answers for every kind of input gives the driver the next
  // one when it is meant for a window (false: none now). The kind is that of
  // the window on top.
  using Source = std::function<bool(WindowKind kind, Action& next)>;
  void SetSource(Source source) { source_ = std::move(source); }

  // Starts the thread timer; one driver per thread at a time.
  bool Start(unsigned intervalMs = 40);
  void Stop();

  // A window that gets no action for this long is recorded as an error and
  // dismissed. 0 waits for ever.
  void SetIdleTimeout(unsigned ms) { idleTimeoutMs_ = ms; }

  size_t Pending() const { return queue_.size(); }
  const std::vector<WindowRecord>& Records() const { return records_; }
  const std::vector<std::string>& Errors() const { return errors_; }
  // The records of windows whose title contains the text.
  std::vector<WindowRecord> RecordsTitled(const std::string& text) const;

 private:
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  void Tick();
  void Perform(HWND window, WindowKind kind, const Action& action);
  void Record(HWND window, WindowKind kind, const std::string& why);
  void Dismiss(HWND window, WindowKind kind, const std::string& reason);
  void Error(const std::string& text);

  std::deque<Action> queue_;
  Source source_;
  std::vector<WindowRecord> records_;
  std::vector<std::string> errors_;
  std::vector<HWND> seen_;
  // Windows whose action is still being handled (ticks come from inside it).
  std::vector<HWND> busy_;
  UINT_PTR timer_ = 0;
  unsigned idleTimeoutMs_ = 20000;
  HWND idleWindow_ = nullptr;
  DWORD idleSince_ = 0;
};

// A record as text for transcripts and test messages, e.g.
//   dialog "Kerlo - add hood module 1.3" (shown)
//     1083 Edit "1200"
//     1    Button "Ok" disabled
//     1082 ComboBox "Hood 600" items 3 selected 1
std::string FormatRecord(const WindowRecord& record);

// Window helpers, also used on their own by tests.
// The topmost visible, enabled dialog-class window of the calling thread, or none.
HWND TopmostModalWindow();
WindowKind ClassifyWindow(HWND window);
WindowRecord DescribeWindow(HWND window);

}  // namespace uidriver
