#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/foundation/TextRange.h"

namespace platform {

// UTF-8 texts seen through UTF-16 units, the way the phone's text APIs count and cut them.
class Utf16 {
  public:
    static std::size_t length(std::string_view utf8);
    // None when the range reaches past the end.
    static std::optional<std::string> substring(std::string_view utf8, TextRange range);
    static std::optional<std::string> replace(std::string_view utf8, TextRange range,
                                              std::string_view replacement);
    // User-perceived characters (an emoji with its modifiers is one).
    static std::vector<std::string> characters(std::string_view utf8);
    // The range of the last user-perceived character ending at `offset`; empty range at 0.
    static TextRange characterBefore(std::string_view utf8, std::size_t offset);
};

}  // namespace platform
