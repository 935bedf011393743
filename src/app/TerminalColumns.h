#pragma once

#include <cstddef>
#include <string_view>

namespace quorvi {

// How many columns of a terminal a character takes: two for the wide ones (Chinese, Japanese and
// Korean characters, fullwidth forms, most emoji), none for a mark that joins the one before it,
// one for the rest.
class TerminalColumns {
  public:
    static int of(char32_t character);
    // The character that starts at `at` in well-formed UTF-8, and the byte after it.
    static char32_t decode(std::string_view text, size_t& at);
};

}  // namespace quorvi
