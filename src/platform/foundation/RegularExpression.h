#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Regular expressions in the phone's (ICU) syntax over UTF-8 texts.
class RegularExpression {
  public:
    // Whether the pattern matches somewhere in the text, case-sensitive; none when the pattern
    // is not a valid expression, or when `timeLimit` (ICU's match-engine steps, roughly
    // milliseconds; 0 for none) runs out first.
    static std::optional<bool> containsMatch(const std::string& pattern, const std::string& text,
                                             std::int32_t timeLimit = 0);
};

}  // namespace platform
