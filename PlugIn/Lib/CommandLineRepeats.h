// Lines on the command line that a window would print again and again (a
// dialog's preview fails the same way at every repaint): while one of these
// lives, AcadPrintf prints each text once and leaves out its repeats.
#pragma once

#include <set>
#include <string>

class CommandLineRepeatsLeftOut {
 public:
  // Becomes the one in effect; the previous one is again when this one goes.
  CommandLineRepeatsLeftOut();
  ~CommandLineRepeatsLeftOut();
  CommandLineRepeatsLeftOut(const CommandLineRepeatsLeftOut&) = delete;
  CommandLineRepeatsLeftOut& operator=(const CommandLineRepeatsLeftOut&) = delete;

  // Whether text is to be printed: always without one in effect, else only
  // the first time (the text is then noted).
  static bool ToPrint(const std::string& text);

 private:
  std::set<std::string> Printed;
  CommandLineRepeatsLeftOut* Previous;
};
