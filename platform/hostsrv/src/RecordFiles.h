// Where the stand-in host writes what tests read: every call appended to the
// record file (flushed at once, so a test reads it while the server runs),
// and the project's state, kept up to date after each call that may change it.
#pragma once

#include "HostRecord.h"
#include "StateText.h"

#include <windows.h>
#include <stdio.h>

#include <string>

class RecordFiles {
public:
  RecordFiles(const std::string& recordPath, const std::string& statePath);
  ~RecordFiles();
  RecordFiles(const RecordFiles&) = delete;
  RecordFiles& operator=(const RecordFiles&) = delete;

  void AppendCall(const HostRecord& call);
  bool WantsState() const { return state_ != INVALID_HANDLE_VALUE; }
  // Rewrites the state file in place from the first record that changed
  // since the last write: the calls are answered one at a time and the file
  // is whole again before the reply goes out.
  void WriteState(StateText& text);
  // Bytes the last WriteState wrote.
  size_t LastStateBytes() const { return lastStateBytes_; }

private:
  FILE* calls_ = nullptr;
  HANDLE state_ = INVALID_HANDLE_VALUE;
  size_t lastStateBytes_ = 0;
};
