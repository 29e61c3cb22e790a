#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised for a key or index that is not there.
class OutOfBoundsException : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// Raised for an operation an object does not support.
class UnsupportedOperationException : public std::runtime_error {
 public:
  explicit UnsupportedOperationException(const std::string& message, int errorNumber = 0)
      : std::runtime_error(message), ErrorNumber(errorNumber) {}
  int ErrorNumber;
};

}  // namespace platform
