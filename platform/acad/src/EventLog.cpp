// Log of what applications asked of the host (loads, messages, menus, ...), so
// that tests can check the module protocol.
#include "acstubInternal.h"

namespace {
std::wstring g_events;
}

void acstubLogEvent(const std::wstring& line) {
  g_events += line;
  g_events += L"\n";
}
std::wstring acstubEvents() { return g_events; }
void acstubClearEvents() { g_events.clear(); }
