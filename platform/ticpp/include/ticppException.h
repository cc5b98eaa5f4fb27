// The exception every ticpp failure throws.
#pragma once

#include <exception>
#include <string>

namespace ticpp {

class Exception : public std::exception {
public:
  explicit Exception(std::string details) : details_(std::move(details)) {}
  const char* what() const noexcept override { return details_.c_str(); }

private:
  std::string details_;
};

}  // namespace ticpp
