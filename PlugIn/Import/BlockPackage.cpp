/*
 * Collects a block's host parts into one owner and a blank-separated list.
 */
#include "BlockPackage.h"

void BlockPackage::AddPart(const std::string& partId, bool owner) {
  if (!hasParts_) {
    hasParts_ = true;
    owner_ = partId;
  } else {
    if (!partList_.empty()) partList_ += ' ';
    partList_ += partId;
  }
  if (owner) owner_ = partId;
}
