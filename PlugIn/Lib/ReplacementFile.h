// A new file written beside a target and put in the target's place only when
// it is whole, so that a failure leaves a file of the target's name as it
// was. The new file has a name of its own in the target's folder, created
// empty and exclusively (no other file, program or session has it); it is
// removed when the holder goes without having taken the target's place.
#pragma once

#include <string>

class ReplacementFile {
public:
  // Creates the new file beside target; Created() tells whether it was made.
  explicit ReplacementFile(const char* target);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  bool Created() const { return !path_.empty(); }
  // The new file to write; "" when none was made.
  const char* Path() const { return path_.c_str(); }

  // Whether the target can be replaced: missing, or a file that is not
  // read-only (a read-only file is refused as Windows refuses it, also where
  // the file system would replace it).
  static bool TargetReplaceable(const char* target);
  // Puts the new file in the target's place, replacing a file of that name in
  // one step, with the new file's data flushed to the disk first and the move
  // written through. false when the new file cannot be flushed or the target
  // cannot be replaced (read-only, held open by another program, a folder):
  // both stay as they were.
  bool TakeTargetsPlace();

private:
  std::string target_;
  std::string path_;
};
