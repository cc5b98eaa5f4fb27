// The import's precondition: a host new enough with a project open.
#pragma once

// true when the host's version is at least minimumVersion and its open
// project has at least one ductwork system. Otherwise tells the user why (on
// the command line and in a warning box on AutoCAD's main window) and gives
// false: the connection's text, the systems text, or "Tarnvik version %d or
// newer is required." with the minimum.
bool CheckHost(unsigned minimumVersion);
