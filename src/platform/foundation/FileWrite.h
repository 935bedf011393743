#pragma once

#include <string>

namespace platform {

// Writes all of `bytes` to the descriptor, retrying short and interrupted writes.
bool writeAll(int fd, const std::string& bytes);

}  // namespace platform
