#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A driver action that could not be done as a user would: the message says what was tried, why
// it failed and what the screen showed.
class UiDriverError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
