/*
 * Live instances form a stack through current; ToPrint notes texts only in the top one's set, so a
 * nested instance starts with none noted.
 */
#include "CommandLineRepeats.h"

namespace {
// Everything runs on AutoCAD's main thread.
CommandLineRepeatsLeftOut* current = nullptr;
}  // namespace

CommandLineRepeatsLeftOut::CommandLineRepeatsLeftOut() : Previous(current) { current = this; }

CommandLineRepeatsLeftOut::~CommandLineRepeatsLeftOut() {
  if (current == this) current = Previous;
}

bool CommandLineRepeatsLeftOut::ToPrint(const std::string& text) {
  // The set's insert yields false for a text already noted, so each text passes only once per
  // instance in effect.
  return !current || current->Printed.insert(text).second;
}
