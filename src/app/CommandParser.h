#pragma once

#include <optional>
#include <string>

#include "app/Command.h"

namespace quorvi {

// Reads console lines. A word may be quoted ("我 的") to keep its spaces; a trailing [n] after a
// view picks the n-th of several that match.
class CommandParser {
  public:
    // None for a blank line or a comment ("# ..."); throws CommandError for a line it cannot read.
    static std::optional<Command> parse(const std::string& line);
    // Every command, one line each.
    static std::string help();
};

}  // namespace quorvi
