#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quorvi {

// DES and triple DES over the cryptographic library, with PKCS7 padding. Key and
// initialisation-vector sizes (8, or 24 for triple DES) are the callers' to check.
class DESCipher {
  public:
    using Bytes = std::vector<std::uint8_t>;
    using View = std::span<const std::uint8_t>;
    // The bytes of a text, as the cipher reads keys and input.
    static View bytesOf(std::string_view text) {
        return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
    }

    static Bytes encryptCBC(View key8, View iv8, View input);
    static std::optional<Bytes> decryptCBC(View key8, View iv8, View input);
    static Bytes encryptECB(View key8, View input);
    static Bytes encrypt3CBC(View key24, View iv8, View input);
    static std::optional<Bytes> decrypt3CBC(View key24, View iv8, View input);
};

}  // namespace quorvi
