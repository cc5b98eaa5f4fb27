/*
 * Keeps the state file's text as per-section lists of entries, along with a running byte total for
 * each section, so the start of the earliest change can be found without building the whole text.
 * Every edit goes through Mark, which keeps (firstSection_, firstIndex_) at the earliest place
 * touched since the last MarkWritten. ChangedOffset and ChangedTail then tell where to start
 * rewriting and what to write from there to the end.
 */
#include "StateText.h"

void StateText::Mark(Section section, size_t index) {
  // The first change after MarkWritten takes this place whatever the old mark was; later changes
  // only move it earlier. With the mark at (kValues, 2), an edit at (kParts, 5) moves it to
  // (kParts, 5).
  if (!changed_ || section < firstSection_ || (section == firstSection_ && index < firstIndex_)) {
    firstSection_ = section;
    firstIndex_ = index;
  }
  changed_ = true;
}

// The mark goes at index == Count(section), so the rewrite starts at the end of what the section
// held before.
void StateText::Append(Section section, std::string lines) { Insert(section, entries_[section].size(), std::move(lines)); }

void StateText::Insert(Section section, size_t index, std::string lines) {
  Mark(section, index);
  bytes_[section] += lines.size();
  entries_[section].insert(entries_[section].begin() + index, std::move(lines));
}

void StateText::Replace(Section section, size_t index, std::string lines) {
  std::string& entry = entries_[section][index];
  // An identical entry leaves both the mark and the changed flag as they were.
  if (entry == lines) return;
  Mark(section, index);
  bytes_[section] += lines.size();
  bytes_[section] -= entry.size();
  entry = std::move(lines);
}

void StateText::Erase(Section section, size_t index) {
  // After the erase, the entry at index is the one that followed, so rewriting from index covers
  // the removal.
  Mark(section, index);
  bytes_[section] -= entries_[section][index].size();
  entries_[section].erase(entries_[section].begin() + index);
}

std::string StateText::Text() const {
  std::string text;
  for (const std::vector<std::string>& section : entries_)
    for (const std::string& entry : section) text += entry;
  return text;
}

size_t StateText::ChangedOffset() const {
  size_t offset = 0;
  for (int s = kSystems; s < firstSection_; ++s) offset += bytes_[s];
  const std::vector<std::string>& section = entries_[firstSection_];
  // The bound handles a mark equal to the section's size, as left by Append or by erasing the last
  // entry. Example: systems total 40 bytes and parts entries of 100 and 200 bytes with the mark at
  // (kParts, 1) give 140.
  for (size_t i = 0; i < firstIndex_ && i < section.size(); ++i) offset += section[i].size();
  return offset;
}

std::string StateText::ChangedTail() const {
  size_t size = 0;
  // This total also counts the first section's entries before firstIndex_, so the reserve is at
  // least the tail's size.
  for (int s = firstSection_; s < kSectionCount; ++s) size += bytes_[s];
  std::string tail;
  tail.reserve(size);
  for (int s = firstSection_; s < kSectionCount; ++s) {
    const std::vector<std::string>& section = entries_[s];
    for (size_t i = s == firstSection_ ? firstIndex_ : 0; i < section.size(); ++i) tail += section[i];
  }
  return tail;
}
