// Window records as text, for the host's transcript and for test messages.
#include "uidriver.h"

#include <cstdio>

namespace uidriver {

std::string FormatRecord(const WindowRecord& record) {
  // Produces a header line (kind, title and why), then a message line when there is one, then one
  // indented line per control.
  std::string text = std::string(WindowKindName(record.kind)) + " \"" + record.title + "\" (" + record.why + ")\n";
  if (!record.message.empty()) text += "  message \"" + record.message + "\"\n";
  for (const ControlState& c : record.controls) {
    char id[16];
    // %-4d left-aligns the id in four columns so the class names line up. Longer ids push the rest
    // of the line to the right.
    snprintf(id, sizeof id, "%-4d", c.id);
    text += std::string("  ") + id + " " + c.className + " \"" + c.text + "\"";
    if (!c.enabled) text += " disabled";
    if (!c.visible) text += " hidden";
    if (c.readOnly) text += " read-only";
    if (c.check == BST_CHECKED) text += " checked";
    if (c.check == BST_INDETERMINATE) text += " indeterminate";
    // A box with no items and no selection, like any other control, prints no items part.
    if (!c.items.empty() || c.selected >= 0)
      text += " items " + std::to_string(c.items.size()) + " selected " + std::to_string(c.selected);
    text += "\n";
  }
  return text;
}

}  // namespace uidriver
