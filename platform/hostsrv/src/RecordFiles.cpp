/*
 * Opens the record and state files only when their paths are given. Each call is appended as one
 * flushed line, and the state is rewritten from its first changed byte.
 */
#include "RecordFiles.h"

RecordFiles::RecordFiles(const std::string& recordPath, const std::string& statePath) {
  // "wb" empties any record left by an earlier run.
  if (!recordPath.empty()) calls_ = fopen(recordPath.c_str(), "wb");
  // Readers may open the file at any time between calls.
  if (!statePath.empty())
    state_ = CreateFileA(statePath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

RecordFiles::~RecordFiles() {
  if (calls_) fclose(calls_);
  if (state_ != INVALID_HANDLE_VALUE) CloseHandle(state_);
}

void RecordFiles::AppendCall(const HostRecord& call) {
  if (!calls_) return;
  std::string line = FormatHostRecord(call) + "\n";
  fwrite(line.data(), 1, line.size(), calls_);
  fflush(calls_);
}

void RecordFiles::WriteState(StateText& text) {
  lastStateBytes_ = 0;
  if (!text.Changed()) return;
  // With no state file, the text is still marked written so that its changes do not pile up.
  if (state_ == INVALID_HANDLE_VALUE) return text.MarkWritten();
  LARGE_INTEGER offset;
  offset.QuadPart = (LONGLONG)text.ChangedOffset();
  const std::string tail = text.ChangedTail();
  DWORD written = 0;
  // On any failure lastStateBytes_ stays 0. SetEndOfFile cuts off old bytes when the text has
  // shrunk.
  if (!SetFilePointerEx(state_, offset, nullptr, FILE_BEGIN) ||
      (!tail.empty() && !WriteFile(state_, tail.data(), (DWORD)tail.size(), &written, nullptr)) ||
      written != tail.size() || !SetEndOfFile(state_))
    return;  // kept as changed: the next write starts there again
  lastStateBytes_ = written;
  text.MarkWritten();
}
