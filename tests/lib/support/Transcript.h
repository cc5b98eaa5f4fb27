// The stand-in AutoCAD's command-line transcript, for tests that check what
// was printed. Clears it and turns the echo to standard output off.
#pragma once
#include <acad/acstubHost.h>
#include <acad/acutPrint.h>

#include <string>

class Transcript {
public:
  Transcript() {
    acstubEchoTranscript(0);
    acstubClearTranscript();
  }
  ~Transcript() { acstubEchoTranscript(1); }
  // The whole transcript, however long.
  std::string text() const { return acstubTranscriptText(); }
  void clear() { acstubClearTranscript(); }
};
