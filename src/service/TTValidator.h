#pragma once

#include <optional>
#include <string>

namespace quorvi {

class TTValidator {
  public:
    // Yes when the phone-number detector finds a number anywhere in the text (read
    // with the mainland numbering plan); words around it do not matter.
    static bool isValidMobileNumber(const std::string& text);

    // Yes when the whole text is an address of the form local@domain.tld with a
    // top-level part of 2 to 6 letters.
    static bool isValidEmailAddress(const std::optional<std::string>& text);
};

}  // namespace quorvi
