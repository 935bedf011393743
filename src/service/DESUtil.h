#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvi {

// A second cipher utility beside EncryptUtil; nothing calls it yet.
class DESUtil {
  public:
    enum Direction { kEncrypt = 0, kDecrypt = 1 };

    // Single DES, ECB, PKCS7, under the utility's fixed key; the text is cut to its
    // UTF-16 length like EncryptUtil's. Single-line Base64.
    static std::string encrypt(std::string_view text);

    static std::optional<std::string> encryptWithText(std::string_view text, std::string_view key);
    static std::optional<std::string> decryptWithText(std::string_view base64Text, std::string_view key);

    // Triple DES, CBC, PKCS7, the first 24 bytes of key as key. None when the key
    // has fewer than 24 bytes, or when decrypting fails or gives no UTF-8 text.
    static std::optional<std::string> encrypt(std::string_view text, int encryptOrDecrypt,
                                              std::string_view key);
};

}  // namespace quorvi
