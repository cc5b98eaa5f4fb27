// The list of dialogs, file dialogs and message boxes the run met, as the
// dialog driver recorded them.
#include "HostSession.h"

#include "uidriver.h"

namespace acadhost {
namespace {
// Wraps s in double quotes and escapes line breaks, quotes and backslashes, so a title or text
// with a line break still stays on its record's one line.
std::string Quote(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out + "\"";
}
}  // namespace

// Emits one line per record with kind, quoted title and reason, an indented message line when
// there is one, one indented line per control, then one ERROR line per driver error; a null driver
// gives an empty string.
std::string DescribeDialogs(const uidriver::Driver* driver) {
  std::string out;
  if (!driver) return out;
  for (const uidriver::WindowRecord& r : driver->Records()) {
    out += std::string(uidriver::WindowKindName(r.kind)) + " " + Quote(r.title) + " (" + r.why + ")\n";
    if (!r.message.empty()) out += "  message " + Quote(r.message) + "\n";
    for (const uidriver::ControlState& c : r.controls) {
      out += "  control " + std::to_string(c.id) + " " + c.className + " " + Quote(c.text) +
             (c.enabled ? " enabled" : " disabled") + (c.visible ? "" : " hidden");
      // Negative check or selection values are left out, as are empty item lists.
      if (c.check >= 0) out += " check=" + std::to_string(c.check);
      if (c.selected >= 0) out += " selected=" + std::to_string(c.selected);
      if (!c.items.empty()) {
        out += " items=[";
        // Items are joined with commas, with no comma before the first.
        for (size_t i = 0; i < c.items.size(); ++i) out += (i ? "," : "") + Quote(c.items[i]);
        out += "]";
      }
      out += "\n";
    }
  }
  for (const std::string& e : driver->Errors()) out += "ERROR " + Quote(e) + "\n";
  return out;
}
}  // namespace acadhost
