#pragma once
/// The error kinds the game reports misuse with, beside std::invalid_argument and std::out_of_range.
#include <stdexcept>
#include <string>

namespace engine {

/// An operation that is not allowed in the object's current state.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// A handle was used after the object it names was destroyed.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
