/*
 * Offers two ciphers, both built on DESCipher and the platform Base64 codec, and logs every
 * result. The single-argument encrypt applies single DES in ECB mode under a fixed key. The
 * three-argument encrypt applies triple DES in CBC mode under the caller's key and a fixed IV, in
 * either direction. Decryption decodes the Base64, decrypts, and keeps the result only if it is
 * valid UTF-8.
 */
#include "service/DESUtil.h"

#include "platform/foundation/Base64.h"
#include "platform/foundation/Log.h"
#include "service/DESCipher.h"
#include "service/StringAdditions.h"
#include "platform/foundation/Utf16.h"

namespace quorvi {

namespace {

// Both fixed texts are only ever cut with first(8).
constexpr std::string_view kFixedKey = "qvkeytextz";  // DES takes its first 8 bytes
constexpr std::string_view kFixedIV = "qvivtext012";  // CBC takes its first 8 bytes
constexpr size_t kTripleKeySize = 24;

}  // namespace

std::string DESUtil::encrypt(std::string_view text) {
    // The UTF-16 length never exceeds the UTF-8 byte count, so first() stays in range. For
    // non-ASCII text the trailing bytes are left out.
    const auto input = DESCipher::bytesOf(text).first(platform::Utf16::length(text));
    const std::string result =
        platform::Base64::encode(DESCipher::encryptECB(DESCipher::bytesOf(kFixedKey).first(8), input));
    QLOG("result:%s", result.c_str());
    return result;
}

// Both wrappers only pick the direction for the three-argument encrypt.
std::optional<std::string> DESUtil::encryptWithText(std::string_view text, std::string_view key) {
    return encrypt(text, kEncrypt, key);
}

std::optional<std::string> DESUtil::decryptWithText(std::string_view base64Text, std::string_view key) {
    return encrypt(base64Text, kDecrypt, key);
}

std::optional<std::string> DESUtil::encrypt(std::string_view text, int encryptOrDecrypt,
                                            std::string_view key) {
    // A shorter key would have the cipher read past the key text.
    if (key.size() < kTripleKeySize) return std::nullopt;
    const auto keyBytes = DESCipher::bytesOf(key).first(kTripleKeySize);
    const auto iv = DESCipher::bytesOf(kFixedIV).first(8);
    // Any value other than kEncrypt takes the decrypting path.
    if (encryptOrDecrypt == kEncrypt) {
        const std::string result =
            platform::Base64::encode(DESCipher::encrypt3CBC(keyBytes, iv, DESCipher::bytesOf(text)));
        QLOG("encrypt:%s", result.c_str());
        return result;
    }
    // Text that is not Base64 gives none before any cipher work.
    const auto data = platform::Base64::decode(text);
    if (!data) return std::nullopt;
    const auto plain = DESCipher::decrypt3CBC(keyBytes, iv, *data);
    if (!plain) return std::nullopt;
    std::string result(plain->begin(), plain->end());
    // Plaintext that is not UTF-8 is rejected rather than returned as raw bytes.
    if (!isValidUTF8(result)) return std::nullopt;
    QLOG("encrypt:%s", result.c_str());
    return result;
}

}  // namespace quorvi
