/*
 * Returns the first failure for the method whose key matches exactly, or else the first "*"
 * failure found for it.
 */
#include "FailureInjection.h"

const InjectedFailure* FailureInjection::Find(const std::string& method, const std::string& key) const {
  const InjectedFailure* any = nullptr;
  for (const InjectedFailure& failure : failures_) {
    if (failure.method != method) continue;
    if (failure.key == key) return &failure;
    if (failure.key == "*" && !any) any = &failure;
  }
  return any;
}
