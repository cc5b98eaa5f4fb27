#include "RecordFiles.h"

#include <windows.h>

RecordFiles::RecordFiles(const std::string& recordPath, const std::string& statePath) : statePath_(statePath) {
  if (!recordPath.empty()) calls_ = fopen(recordPath.c_str(), "wb");
}

RecordFiles::~RecordFiles() {
  if (calls_) fclose(calls_);
}

void RecordFiles::AppendCall(const HostRecord& call) {
  if (!calls_) return;
  std::string line = FormatHostRecord(call) + "\n";
  fwrite(line.data(), 1, line.size(), calls_);
  fflush(calls_);
}

void RecordFiles::WriteState(const std::vector<HostRecord>& records) {
  if (statePath_.empty()) return;
  std::string next = statePath_ + ".new";
  FILE* file = fopen(next.c_str(), "wb");
  if (!file) return;
  for (const HostRecord& record : records) {
    std::string line = FormatHostRecord(record) + "\n";
    fwrite(line.data(), 1, line.size(), file);
  }
  fclose(file);
  MoveFileExA(next.c_str(), statePath_.c_str(), MOVEFILE_REPLACE_EXISTING);
}
