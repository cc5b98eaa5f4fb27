// A host binary variable that the holder allocated: freed when the holder
// goes, whatever happened after the allocation, so the next part finds the
// number free. The normal path frees it through Free() and looks at the
// result; a failure path ignores it.
#pragma once

#include "HostAutomationClient.h"

class HostBinaryVariable {
public:
  HostBinaryVariable(HostAutomationClient& client, int number) : client_(client), number_(number) {}
  ~HostBinaryVariable() {
    if (allocated_) client_.FreeBinVar(number_);
  }
  HostBinaryVariable(const HostBinaryVariable&) = delete;
  HostBinaryVariable& operator=(const HostBinaryVariable&) = delete;

  // AllocBinVar's result; the variable is held when it is 0.
  int Alloc(int size) {
    int result = client_.AllocBinVar(number_, size);
    allocated_ = result == 0;
    return result;
  }
  // FreeBinVar's result; the variable is no longer held either way.
  int Free() {
    allocated_ = false;
    return client_.FreeBinVar(number_);
  }
  int Number() const { return number_; }

private:
  HostAutomationClient& client_;
  int number_;
  bool allocated_ = false;
};
