#pragma once

#include <stdexcept>

namespace quorvi {

// A console line or command that cannot be carried out; the message is for the person typing.
class CommandError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace quorvi
