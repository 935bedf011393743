#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvi {

// The encoder of encrypted passwords: standard alphabet, and one space after every
// 60 characters (also at the very end). The services read this form.
std::string base64Encoding(std::span<const std::uint8_t> bytes);

// Decodes standard Base64, skipping white space and "=" anywhere. None for no
// text, a non-ASCII text, a character outside the alphabet or a dangling single
// symbol; the empty text gives empty bytes.
std::optional<std::vector<std::uint8_t>> dataWithBase64EncodedString(std::optional<std::string_view> text);

// Single-line standard Base64 for uploads; none for no bytes. The line length is
// accepted for the callers' sake and has no effect.
std::optional<std::string> base64StringFromData(std::optional<std::span<const std::uint8_t>> data,
                                                std::int32_t length);

}  // namespace quorvi
