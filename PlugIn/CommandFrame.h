// The frame every command runs in: one KerloApp for the command, its steps,
// and the KerloApp destroyed on every path (so the settings are written back
// also after an exception), which is then reported under the command's name.
#pragma once

#include <functional>

class KerloApp;

// Builds the KerloApp, runs steps on it, destroys it; an exception leaving
// the construction or the steps is reported under commandName. Never throws.
void RunKerloCommand(const char* commandName, const std::function<void(KerloApp&)>& steps);
