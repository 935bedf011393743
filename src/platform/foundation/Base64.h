#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Standard Base64 (RFC 4648 alphabet, '=' padding, no line breaks).
class Base64 {
  public:
    static std::string encode(std::string_view bytes);
    static std::string encode(const std::vector<uint8_t>& bytes);
    // None on characters outside the alphabet or a bad length; whitespace is skipped.
    static std::optional<std::vector<uint8_t>> decode(std::string_view text);
};

}  // namespace platform
