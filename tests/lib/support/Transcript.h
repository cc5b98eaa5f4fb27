// The stand-in AutoCAD's command-line transcript, for tests that check what
// was printed. Clears it and turns the echo to standard output off.
#pragma once
#include <acad/acutPrint.h>

#include <string>
#include <vector>

class Transcript {
public:
  Transcript() {
    acstubEchoTranscript(0);
    acstubClearTranscript();
  }
  ~Transcript() { acstubEchoTranscript(1); }
  std::string text() const {
    std::vector<char> buffer(1 << 16);
    acstubTranscript(buffer.data(), buffer.size());
    return buffer.data();
  }
  void clear() { acstubClearTranscript(); }
};
