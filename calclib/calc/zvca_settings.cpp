// The calculation settings: one instance for the process, main thread only.
#include "zvca_basic.h"
#include "zvca_settings.h"

#include "gw_msgbox.h"

namespace {
struct Settings {
  HWND warningOwner = nullptr;
  short warningMode = 0;  // silent
  float roomDamping = 4.0f;
};
Settings settings;
}  // namespace

void zvca_setwarningmode(HWND owner, short mode) {
  settings.warningOwner = owner;
  settings.warningMode = mode;
}

void zvca_setroomdamp(float dB) { settings.roomDamping = dB; }

float zvca_current_roomdamp() { return settings.roomDamping; }

short zvca_msg(const char* text) {
  if (settings.warningMode == 0) return 0;
  return static_cast<short>(gwinfobox(settings.warningOwner, text));
}
