// The text of the state file as it stands, kept as the project changes: its
// sections in file order, each a list of entries (the record lines of one
// system list, part, value, product data or binary variable). A change marks
// the first entry it touched, so that the file is rewritten from there on
// and a call that adds a value does not write every part's geometry again.
#pragma once

#include <stddef.h>

#include <string>
#include <vector>

class StateText {
public:
  enum Section { kSystems, kParts, kValues, kProductData, kVariables, kSectionCount };

  size_t Count(Section section) const { return entries_[section].size(); }
  void Append(Section section, std::string lines);
  void Insert(Section section, size_t index, std::string lines);
  void Replace(Section section, size_t index, std::string lines);
  void Erase(Section section, size_t index);

  // The whole text.
  std::string Text() const;
  // Whether anything changed since the last MarkWritten().
  bool Changed() const { return changed_; }
  // Where the first change begins (a byte offset into Text()), and the text
  // from there to the end.
  size_t ChangedOffset() const;
  std::string ChangedTail() const;
  void MarkWritten() { changed_ = false; }

private:
  void Mark(Section section, size_t index);

  std::vector<std::string> entries_[kSectionCount];
  size_t bytes_[kSectionCount] = {};
  bool changed_ = false;
  Section firstSection_ = kSystems;
  size_t firstIndex_ = 0;
};
