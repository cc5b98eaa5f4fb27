// The action queue and the timer that works it off inside the modal loops.
#include "uidriver.h"

#include "uiscreenshot.h"
#include "UiWindowParts.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

namespace uidriver {
namespace {

// The driver whose timer is running on this thread. Start sets it and Stop clears it, and OnTimer
// forwards each tick to it, so one thread has at most one running driver.
thread_local Driver* g_active = nullptr;

// Quotes the window title for error messages. A title longer than the buffer is cut to 255
// characters.
std::string Describe(HWND window) {
  char title[256] = "";
  GetWindowTextA(window, title, sizeof title);
  return std::string("\"") + title + "\"";
}

// Which windows an action may be applied to.
bool Fits(ActionKind action, WindowKind window) {
  // Close, Snapshot, Screenshot and Expect fit any window. File actions need a file dialog and a
  // button choice needs a message box. Every action not named here (typing, selecting, checking,
  // Click, Ok, Cancel) needs a plain dialog.
  switch (action) {
    case ActionKind::Close:
    case ActionKind::Snapshot:
    case ActionKind::Screenshot:
    case ActionKind::Expect:
      return true;
    case ActionKind::FilePath:
    case ActionKind::FileCancel:
      return window == WindowKind::FileDialog;
    case ActionKind::MessageBoxButton:
      return window == WindowKind::MsgBox;
    default:
      return window == WindowKind::Dialog;
  }
}

bool IsRadio(HWND control) {
  // BS_TYPEMASK keeps only the style bits that name the button type, so push buttons are neither
  // radio buttons nor check boxes.
  LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

bool IsCheckBox(HWND control) {
  LONG type = GetWindowLongA(control, GWL_STYLE) & BS_TYPEMASK;
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
}

}  // namespace

Driver::Driver() = default;

// Kills the timer so OnTimer can no longer reach a destroyed driver through g_active.
Driver::~Driver() { Stop(); }

void Driver::Add(const Action& action) { queue_.push_back(action); }

bool Driver::AddLine(const std::string& line, std::string* error) {
  Action action;
  std::string reason;
  // On a parse failure nothing is queued, and the parser's reason is copied out only when error is
  // given.
  if (!ParseAction(line, action, reason)) {
    if (error) *error = reason;
    return false;
  }
  Add(action);
  return true;
}

bool Driver::AddScript(const std::string& script, std::string* error) {
  std::vector<Action> actions;
  size_t start = 0;
  // The loop runs while start <= size so that a last line without a newline is still read. For
  // "a\nb" it reads "a", then "b", and start becomes 4, which ends the loop. Blank lines and lines
  // starting with '#' are skipped but still counted, so error numbers match the script's lines.
  for (int number = 1; start <= script.size(); ++number) {
    size_t end = script.find('\n', start);
    std::string line = script.substr(start, end == std::string::npos ? std::string::npos : end - start);
    start = end == std::string::npos ? script.size() + 1 : end + 1;
    size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    Action action;
    std::string reason;
    if (!ParseAction(line, action, reason)) {
      if (error) *error = "line " + std::to_string(number) + ": " + reason;
      return false;
    }
    actions.push_back(action);
  }
  // Actions are queued only after every line has parsed, so a bad line leaves the queue unchanged.
  queue_.insert(queue_.end(), actions.begin(), actions.end());
  return true;
}

bool Driver::Start(unsigned intervalMs) {
  // Refuses while another driver holds this thread. Calling Start again on the running driver
  // keeps its timer and its first interval.
  if (g_active && g_active != this) return false;
  if (timer_) return true;
  // A thread timer with no window: any message loop that dispatches WM_TIMER calls OnTimer, modal
  // loops included, so ticks keep coming while a dialog blocks.
  timer_ = SetTimer(nullptr, 0, intervalMs, OnTimer);
  if (!timer_) return false;
  g_active = this;
  return true;
}

void Driver::Stop() {
  if (timer_) KillTimer(nullptr, timer_);
  timer_ = 0;
  if (g_active == this) g_active = nullptr;
}

std::vector<WindowRecord> Driver::RecordsTitled(const std::string& text) const {
  std::vector<WindowRecord> found;
  // This is a substring match, so an empty text returns every record.
  for (const WindowRecord& r : records_)
    if (r.title.find(text) != std::string::npos) found.push_back(r);
  return found;
}

void CALLBACK Driver::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (g_active) g_active->Tick();
}

void Driver::Error(const std::string& text) { errors_.push_back(text); }

void Driver::Record(HWND window, WindowKind kind, const std::string& why) {
  WindowRecord record = DescribeWindow(window);
  record.kind = kind;
  record.why = why;
  records_.push_back(record);
}

void Driver::Tick() {
  HWND window = TopmostModalWindow();
  // With no modal window the idle clock is cleared, so the next window starts its own timeout.
  if (!window) {
    idleWindow_ = nullptr;
    return;
  }
  WindowKind kind = ClassifyWindow(window);
  // Handles of destroyed windows are dropped first, so a new window that reuses an old handle is
  // recorded as shown again.
  seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](HWND h) { return !IsWindow(h); }), seen_.end());
  if (std::find(seen_.begin(), seen_.end(), window) == seen_.end()) {
    seen_.push_back(window);
    Record(window, kind, "shown");
  }
  // idleSince_ restarts whenever the topmost window changes, so the idle timeout measures time
  // spent on one window.
  if (window != idleWindow_) {
    idleWindow_ = window;
    idleSince_ = GetTickCount();
  }
  // A window still handling its last action (a download that keeps messages
  // flowing, say) is not waiting for the next one: what it opens next is.
  if (std::find(busy_.begin(), busy_.end(), window) != busy_.end()) return;
  // source_ is asked for an action only when the queue is empty. A false return leaves the queue
  // empty.
  if (queue_.empty() && source_) {
    Action next;
    if (source_(kind, next)) queue_.push_back(next);
  }
  // A queued action that does not fit this window kind gets the window dismissed, and the action
  // stays queued for a later window. With an empty queue, the window is dismissed only once
  // idleTimeoutMs_ has passed; a zero timeout never dismisses it.
  if (queue_.empty() || !Fits(queue_.front().kind, kind)) {
    if (!queue_.empty()) {
      Dismiss(window, kind,
              std::string("unexpected ") + WindowKindName(kind) + " " + Describe(window) +
                  " while the next action is \"" + FormatAction(queue_.front()) + "\"");
    } else if (idleTimeoutMs_ && GetTickCount() - idleSince_ > idleTimeoutMs_) {
      Dismiss(window, kind, std::string("no action for the ") + WindowKindName(kind) + " " + Describe(window));
    }
    return;
  }
  Action action = queue_.front();
  // The action is popped before it runs, so a nested tick inside Perform already sees the
  // following action.
  queue_.pop_front();
  idleSince_ = GetTickCount();
  // A nested modal window opened by this action is driven by nested ticks.
  busy_.push_back(window);
  Perform(window, kind, action);
  busy_.pop_back();
}

void Driver::Dismiss(HWND window, WindowKind kind, const std::string& reason) {
  Error(reason);
  Record(window, kind, "dismissed");
  idleSince_ = GetTickCount();
  HWND cancel = GetDlgItem(window, IDCANCEL);
  // A message box or file dialog with an enabled Cancel gets a Cancel click. A plain dialog, or a
  // window without a usable Cancel, is ended with EndDialog.
  if (kind != WindowKind::Dialog && cancel && IsWindowEnabled(cancel)) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
  } else {
    // Not a user's action: a dialog may refuse every Cancel it is sent.
    EndDialog(window, IDCANCEL);
  }
}

void Driver::Perform(HWND window, WindowKind kind, const Action& action) {
  const std::string what = FormatAction(action);
  // A zero id looks up no control. Every action that needs a control then reports it as missing
  // through usable.
  HWND control = action.id ? GetDlgItem(window, action.id) : nullptr;
  auto usable = [&](const char* verb) {
    if (!control) {
      Error(what + ": no control " + std::to_string(action.id) + " in " + Describe(window));
      return false;
    }
    if (!IsWindowEnabled(control) || !IsWindowVisible(control)) {
      Error(what + ": refused, control " + std::to_string(action.id) + " is " +
            (IsWindowVisible(control) ? "disabled" : "hidden") + " and cannot be " + verb);
      return false;
    }
    return true;
  };
  auto press = [&](int id) {
    HWND button = GetDlgItem(window, id);
    if (!button) {
      Error(what + ": no button " + std::to_string(id) + " in " + Describe(window));
      return;
    }
    if (!IsWindowEnabled(button) || !IsWindowVisible(button)) {
      Error(what + ": refused, button " + std::to_string(id) + " is disabled");
      return;
    }
    // As a click: the command carries the button's window.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
  };

  switch (action.kind) {
    case ActionKind::SetText: {
      if (!usable("typed into")) return;
      // Style bits mean different things in different classes, so ES_READONLY is honoured only on
      // Edit controls.
      if (GetWindowLongA(control, GWL_STYLE) & ES_READONLY && _stricmp(ClassOf(control).c_str(), "Edit") == 0) {
        Error(what + ": refused, edit " + std::to_string(action.id) + " is read-only");
        return;
      }
      SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(action.text.c_str()));
      // EN_KILLFOCUS tells the dialog the field was left, as happens when a user tabs away after
      // typing.
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(action.id, EN_KILLFOCUS), reinterpret_cast<LPARAM>(control));
      return;
    }
    case ActionKind::SelectText:
    case ActionKind::SelectIndex: {
      if (!usable("selected in")) return;
      // Items are read fresh from the window. SelectIndex accepts number only from 0 to count-1,
      // and SelectText takes the first item equal to text.
      WindowRecord now = DescribeWindow(window);
      const ControlState* state = now.Find(action.id);
      int index = -1;
      if (action.kind == ActionKind::SelectIndex) {
        if (state && action.number >= 0 && action.number < static_cast<int>(state->items.size()))
          index = action.number;
      } else if (state) {
        for (size_t i = 0; i < state->items.size() && index < 0; ++i)
          if (state->items[i] == action.text) index = static_cast<int>(i);
      }
      if (index < 0) {
        Error(what + ": no such item in control " + std::to_string(action.id));
        return;
      }
      bool combo = _stricmp(ClassOf(control).c_str(), "ComboBox") == 0;
      // Any class other than ComboBox gets the list box messages.
      SendMessageA(control, combo ? CB_SETCURSEL : LB_SETCURSEL, index, 0);
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(action.id, combo ? CBN_SELCHANGE : LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(control));
      return;
    }
    case ActionKind::Check: {
      if (!usable("clicked")) return;
      if (IsRadio(control)) {
        // A radio button clears the others of its group, as a click would.
        HWND other = control;
        // GetNextDlgGroupItem walks forward around the group and comes back to control, which ends
        // the loop; a null result also ends it.
        while ((other = GetNextDlgGroupItem(window, other, FALSE)) && other != control)
          if (IsRadio(other)) SendMessageA(other, BM_SETCHECK, BST_UNCHECKED, 0);
      } else if (!IsCheckBox(control)) {
        Error(what + ": control " + std::to_string(action.id) + " is no check box or radio button");
        return;
      }
      // A nonzero number checks the control and zero unchecks it. A radio button set to zero ends
      // with its whole group unchecked.
      SendMessageA(control, BM_SETCHECK, action.number ? BST_CHECKED : BST_UNCHECKED, 0);
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(action.id, BN_CLICKED), reinterpret_cast<LPARAM>(control));
      return;
    }
    case ActionKind::Click:
      press(action.id);
      return;
    case ActionKind::Ok:
    case ActionKind::Cancel:
      // Recorded before the press, while the window still shows the state the action left.
      Record(window, kind, what);
      press(action.kind == ActionKind::Ok ? IDOK : IDCANCEL);
      return;
    case ActionKind::Close:
      Record(window, kind, what);
      SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return;
    case ActionKind::Snapshot:
      Record(window, kind, "snapshot");
      return;
    case ActionKind::Screenshot: {
      std::string error;
      if (!SaveWindowPng(window, action.text, &error)) Error(what + ": " + error);
      return;
    }
    case ActionKind::Expect: {
      WindowRecord now = DescribeWindow(window);
      // Passes when the text appears in the title or in the message text; only message boxes have
      // a message.
      if (now.title.find(action.text) == std::string::npos && now.message.find(action.text) == std::string::npos)
        Error(what + ": the " + WindowKindName(kind) + " shows " + Describe(window) +
              (now.message.empty() ? "" : " \"" + now.message + "\""));
      return;
    }
    case ActionKind::FilePath: {
      HWND combo = GetDlgItem(window, kFileNameCombo);
      // Uses the edit inside a ComboBoxEx when there is one, then the combo itself, then the older
      // edit field.
      HWND edit = combo ? reinterpret_cast<HWND>(SendMessageA(combo, CBEM_GETEDITCONTROL, 0, 0)) : nullptr;
      if (!edit) edit = combo ? combo : GetDlgItem(window, kFileNameEdit);
      if (!edit) {
        Error(what + ": the file dialog has no file name field");
        return;
      }
      SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(action.text.c_str()));
      Record(window, kind, what);
      press(IDOK);
      return;
    }
    case ActionKind::FileCancel:
      Record(window, kind, what);
      press(IDCANCEL);
      return;
    case ActionKind::MessageBoxButton:
      Record(window, kind, what);
      // number is used directly as the control id of the button to press.
      press(action.number);
      return;
  }
}

}  // namespace uidriver
