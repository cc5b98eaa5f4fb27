// Answers the message boxes a test expects (pressing OK) through the dialog
// driver, and keeps what each box showed.
#pragma once
#include <uidriver.h>

#include <string>
#include <vector>

struct ShownBox {
  std::string caption;
  std::string text;
};

class MessageBoxAnswers {
public:
  // Presses OK in up to `expected` boxes; a further box is dismissed after a
  // short wait and counted as shown too.
  explicit MessageBoxAnswers(int expected) {
    for (int i = 0; i < expected; ++i) driver_.Add(uidriver::Action::MsgBox(IDOK));
    driver_.SetIdleTimeout(3000);
    driver_.Start();
  }
  ~MessageBoxAnswers() { driver_.Stop(); }

  std::vector<ShownBox> Boxes() const {
    std::vector<ShownBox> boxes;
    for (const uidriver::WindowRecord& r : driver_.Records())
      if (r.kind == uidriver::WindowKind::MsgBox && r.why == "shown") boxes.push_back({r.title, r.message});
    return boxes;
  }
  size_t Unused() const { return driver_.Pending(); }

private:
  uidriver::Driver driver_;
};
