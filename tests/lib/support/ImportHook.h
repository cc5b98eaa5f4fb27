// Puts a function of the test's own in place of one the running program
// imports from a system library, for the life of the hook: the code under
// test, linked into the program, then calls the test's function, which may
// record the call and pass it on to the original. Only calls made through the
// program's import table are seen.
#pragma once

class ImportHook {
public:
  // function: the imported name, e.g. "MoveFileExA".
  ImportHook(const char* function, void* replacement);
  ~ImportHook();
  ImportHook(const ImportHook&) = delete;
  ImportHook& operator=(const ImportHook&) = delete;

  // False when the program does not import the function by that name.
  bool ok() const { return slot_ != nullptr; }
  // The function the program imported, to pass calls on to.
  void* original() const { return original_; }

private:
  void** slot_ = nullptr;
  void* original_ = nullptr;
};
