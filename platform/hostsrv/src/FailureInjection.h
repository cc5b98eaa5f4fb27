// Failures the tests inject into the stand-in host server: per method and per
// key, a negative HRESULT or a non-zero result. The key of a call is its path
// for the methods that take one, the offset for WriteBinVar, the number for
// AllocBinVar and FreeBinVar, and empty for the others; "*" matches any key.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct InjectedFailure {
  std::string method;
  std::string key;        // "*": every call of the method
  bool isHresult = true;  // else a result
  long value = 0;
};

class FailureInjection {
public:
  void Add(const InjectedFailure& failure) { failures_.push_back(failure); }
  // The failure for this call, or NULL; an exact key wins over "*".
  const InjectedFailure* Find(const std::string& method, const std::string& key) const;
  bool Empty() const { return failures_.empty(); }

private:
  std::vector<InjectedFailure> failures_;
};
