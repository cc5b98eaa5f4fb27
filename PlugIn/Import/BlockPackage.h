// The package that ties an imported block's host parts together: its owner
// and the list of the other parts, built up as the block's items make parts.
#pragma once

#include <string>

class BlockPackage {
public:
  // A part that an item of the block made, in the block's order. The first
  // part owns the package unless a hood (owner) takes it over; every part
  // after the first goes into the part list, the last hood's too.
  void AddPart(const std::string& partId, bool owner);

  // false while no item has made a part: there is nothing to package.
  bool HasParts() const { return hasParts_; }
  const std::string& Owner() const { return owner_; }
  // The ids of the parts after the first, separated by one blank.
  const std::string& PartList() const { return partList_; }

private:
  bool hasParts_ = false;
  std::string owner_;
  std::string partList_;
};
