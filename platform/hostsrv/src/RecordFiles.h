// Where the stand-in host writes what tests read: every call appended to the
// record file (flushed at once, so a test reads it while the server runs),
// and the project's state, rewritten whole after each call that may change it.
#pragma once

#include "HostRecord.h"

#include <stdio.h>

#include <string>
#include <vector>

class RecordFiles {
public:
  RecordFiles(const std::string& recordPath, const std::string& statePath);
  ~RecordFiles();
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;

  void AppendCall(const HostRecord& call);
  bool WantsState() const { return !statePath_.empty(); }
  // Written beside the file first and then moved over it, so a reader never
  // sees half a state.
  void WriteState(const std::vector<HostRecord>& records);

private:
  FILE* calls_ = nullptr;
  std::string statePath_;
};
