#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorvi {

// Password encryption as the services expect it: single DES, CBC, PKCS7 padding,
// the first 8 bytes of the key text as key and as initialisation vector, the
// result in the spaced Base64 of base64Encoding. The key text is the device
// identifier followed by deployment::kPasswordKeySuffix.
class EncryptUtil {
  public:
    // Encrypts the UTF-8 bytes of plainText cut to its UTF-16 length (the services
    // decrypt exactly that). None when the key text is shorter than 8 bytes or the
    // input is 1024 bytes or more.
    static std::optional<std::string> encryptUseDES(std::string_view plainText, std::string_view key);

    // The reverse; none for bad Base64, a wrong key or padding, or a result that is
    // not UTF-8.
    static std::optional<std::string> decryptUseDES(std::string_view cipherText, std::string_view key);
};

}  // namespace quorvi
