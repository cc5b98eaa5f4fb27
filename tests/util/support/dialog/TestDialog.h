// A dialog of the tests built on PDialog, run from the test template: its
// bindings come from a function given by the test, and it records the commands
// it receives and how often Update ran.
#pragma once
#include "PDialog.h"
#include "PDialogTestIds.h"

#include <functional>
#include <vector>

class TestDialog : public PDialog {
 public:
  struct Command {
    int id;
    int code;
    HWND from;
    int fromId;  // the sender's control id when the command arrived
  };

  // Adds the bindings (called by InitControls after RemoveAllControls).
  std::function<void(TestDialog&)> bind;
  // Runs after the controls were shown on WM_INITDIALOG.
  std::function<void(TestDialog&)> onInit;
  // Update's result; when not set, Update reads every control back and accepts.
  std::function<int(TestDialog&)> update;

  int updateCalls = 0;
  std::vector<Command> commands;

  int InitControls() override;
  int Update(bool flag1, bool flag2, bool flag3, bool flag4) override;
  INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Runs the test template modally; the dialog's result (1 OK, 2 Cancel).
  INT_PTR Run(HWND owner = nullptr);
  // Creates the test template modelessly (for direct binding tests).
  HWND CreateModeless();

  // The commands received from that control with that notification.
  int CountCommands(int id, int code) const;
  // Index of the first such command in commands, or -1.
  int IndexOf(int id, int code) const;

  // The dialog procedure as every dialog of the application has it.
  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
