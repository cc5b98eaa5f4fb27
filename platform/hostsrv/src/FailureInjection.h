// Failures the tests inject into the stand-in host server: per method and per
// key, a negative HRESULT, a non-zero result, or a success whose reply the
// test chose (an empty part id, a number that is NaN). The key of a call is
// its path for the methods that take one, the offset for WriteBinVar, the
// number for AllocBinVar and FreeBinVar, and empty for the others; "*"
// matches any key.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct InjectedFailure {
  std::string method;
  std::string key;        // "*": every call of the method
  bool isHresult = true;  // else a result
  long value = 0;
  // A reply in place of the call's own: result 0 and this text as its output
  // (a number output reads it as strtod does, so "NaN" and "inf" pass).
  bool isReply = false;
  std::string reply;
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
