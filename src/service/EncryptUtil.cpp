#include "service/EncryptUtil.h"

#include "service/Base64.h"
#include "service/DESCipher.h"
#include "service/StringAdditions.h"
#include "platform/foundation/Utf16.h"

namespace quorvi {

namespace {

// The services' cipher works in a 1024-byte output area.
constexpr size_t kOutputArea = 1024;
constexpr size_t kKeySize = 8;

}  // namespace

std::optional<std::string> EncryptUtil::encryptUseDES(std::string_view plainText, std::string_view key) {
    if (key.size() < kKeySize) return std::nullopt;
    // Cut to the UTF-16 length: a non-ASCII text loses its tail, and the stored
    // passwords and the services depend on exactly these bytes.
    const auto input = DESCipher::bytesOf(plainText).first(platform::Utf16::length(plainText));
    if (input.size() >= kOutputArea) return std::nullopt;
    const auto keyBytes = DESCipher::bytesOf(key).first(kKeySize);
    return base64Encoding(DESCipher::encryptCBC(keyBytes, keyBytes, input));
}

std::optional<std::string> EncryptUtil::decryptUseDES(std::string_view cipherText, std::string_view key) {
    if (key.size() < kKeySize) return std::nullopt;
    const auto data = dataWithBase64EncodedString(cipherText);
    if (!data || data->size() > kOutputArea) return std::nullopt;
    const auto keyBytes = DESCipher::bytesOf(key).first(kKeySize);
    auto plain = DESCipher::decryptCBC(keyBytes, keyBytes, *data);
    if (!plain) return std::nullopt;
    std::string text(plain->begin(), plain->end());
    if (!isValidUTF8(text)) return std::nullopt;
    return text;
}

}  // namespace quorvi
