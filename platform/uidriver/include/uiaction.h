// One scripted user action on a modal window, and its one-line text form so that
// a host can read a list of actions from a script:
//
//   text <id> <text>      set an edit's text, then EN_KILLFOCUS as leaving the field
//   select <id> <text>    pick the combo/list box item with exactly that text
//   index <id> <n>        pick the combo/list box item at index n
//   check <id> <0|1>      set a check box or radio button, then BN_CLICKED
//   click <id>            press a push button (refused when it is disabled)
//   ok | cancel           press button 1 | 2 as a click would
//   close                 close by the title bar (WM_SYSCOMMAND SC_CLOSE)
//   snapshot              record the window's controls now
//   screenshot <path>     save a PNG picture of the window
//   expect <text>         the window's title or message must contain the text
//   file <path>           file dialog: type the path into the file name and confirm
//   filecancel            file dialog: cancel
//   msgbox <button>       message box: press ok|cancel|yes|no|abort|retry|ignore or an id
#pragma once

#include <string>

namespace uidriver {

enum class ActionKind {
  SetText,
  SelectText,
  SelectIndex,
  Check,
  Click,
  Ok,
  Cancel,
  Close,
  Snapshot,
  Screenshot,
  Expect,
  FilePath,
  FileCancel,
  MessageBoxButton,
};

struct Action {
  ActionKind kind = ActionKind::Snapshot;
  int id = 0;        // control id
  int number = 0;    // index, check state or message-box button id
  std::string text;  // edit text, item text, path or expected text

  static Action SetText(int id, const std::string& text) { return {ActionKind::SetText, id, 0, text}; }
  static Action Select(int id, const std::string& text) { return {ActionKind::SelectText, id, 0, text}; }
  static Action SelectIndex(int id, int index) { return {ActionKind::SelectIndex, id, index, {}}; }
  static Action Check(int id, bool on) { return {ActionKind::Check, id, on ? 1 : 0, {}}; }
  static Action Click(int id) { return {ActionKind::Click, id, 0, {}}; }
  static Action Ok() { return {ActionKind::Ok, 1, 0, {}}; }
  static Action Cancel() { return {ActionKind::Cancel, 2, 0, {}}; }
  static Action Close() { return {ActionKind::Close, 0, 0, {}}; }
  static Action Snapshot() { return {ActionKind::Snapshot, 0, 0, {}}; }
  static Action Screenshot(const std::string& path) { return {ActionKind::Screenshot, 0, 0, path}; }
  static Action Expect(const std::string& text) { return {ActionKind::Expect, 0, 0, text}; }
  static Action File(const std::string& path) { return {ActionKind::FilePath, 0, 0, path}; }
  static Action FileCancel() { return {ActionKind::FileCancel, 0, 0, {}}; }
  static Action MsgBox(int button) { return {ActionKind::MessageBoxButton, 0, button, {}}; }
};

// Reads one line of the text form. Returns false with a reason for an unknown
// word, a missing or malformed argument.
bool ParseAction(const std::string& line, Action& action, std::string& error);

// The text form of an action (as ParseAction reads it).
std::string FormatAction(const Action& action);

}  // namespace uidriver
