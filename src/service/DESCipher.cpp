/*
 * Wraps the library's DES and triple-DES primitives with PKCS7 padding. Encryption pads a copy of
 * the input and then encrypts it in place, in CBC or ECB mode. Decryption first requires whole
 * blocks, decrypts a copy in place, and removes the padding; bad padding gives none. Each CBC call
 * copies the initialisation vector into a local buffer, since the library advances that buffer as
 * it works.
 */
#include "service/DESCipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <cstring>

namespace quorvi {

namespace {

// The padding is always 1 to 8 bytes, each byte equal to the count. For example, 5 bytes get three
// 0x03 bytes, 8 bytes get a whole extra block of 0x08, and empty input becomes eight 0x08 bytes.
DESCipher::Bytes padded(DESCipher::View input) {
    const size_t padding = DES_BLOCK_SIZE - input.size() % DES_BLOCK_SIZE;
    DESCipher::Bytes out(input.begin(), input.end());
    out.insert(out.end(), padding, static_cast<uint8_t>(padding));
    return out;
}

// The last byte gives the padding length. It must be between 1 and 8 and no longer than the data,
// and every padding byte must equal it; a trailing 0x03 needs the last three bytes all to be 0x03.
std::optional<DESCipher::Bytes> unpadded(DESCipher::Bytes plain) {
    if (plain.empty()) return std::nullopt;
    const uint8_t padding = plain.back();
    if (padding == 0 || padding > DES_BLOCK_SIZE || padding > plain.size()) return std::nullopt;
    for (size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (plain[i] != padding) return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

// Empty input or input with a partial block is refused before any decryption.
bool wholeBlocks(DESCipher::View input) {
    return !input.empty() && input.size() % DES_BLOCK_SIZE == 0;
}

// The library reports weak keys but works with them; the services accept any key.
void setKey(des_ctx* context, DESCipher::View key8) {
    (void)des_set_key(context, key8.data());
}
void setKey(des3_ctx* context, DESCipher::View key24) {
    (void)des3_set_key(context, key24.data());
}

// These four adapters give des and des3 the cipher-function signature that cbc_encrypt and
// cbc_decrypt call through.
void desEncrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void desDecrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}
void des3Encrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des3_encrypt(static_cast<const des3_ctx*>(context), length, dst, src);
}
void des3Decrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des3_decrypt(static_cast<const des3_ctx*>(context), length, dst, src);
}

}  // namespace

DESCipher::Bytes DESCipher::encryptCBC(View key8, View iv8, View input) {
    des_ctx context;
    setKey(&context, key8);
    Bytes data = padded(input);
    uint8_t iv[DES_BLOCK_SIZE];
    // Exactly 8 bytes are read from iv8.
    std::memcpy(iv, iv8.data(), DES_BLOCK_SIZE);
    // Source and destination are the same buffer, which is already padded to whole blocks.
    cbc_encrypt(&context, desEncrypt, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    return data;
}

std::optional<DESCipher::Bytes> DESCipher::decryptCBC(View key8, View iv8, View input) {
    if (!wholeBlocks(input)) return std::nullopt;
    des_ctx context;
    setKey(&context, key8);
    Bytes data(input.begin(), input.end());
    uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, iv8.data(), DES_BLOCK_SIZE);
    cbc_decrypt(&context, desDecrypt, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    // Padding that fails the checks turns the whole decryption into none.
    return unpadded(std::move(data));
}

DESCipher::Bytes DESCipher::encryptECB(View key8, View input) {
    des_ctx context;
    setKey(&context, key8);
    Bytes data = padded(input);
    // ECB encrypts each 8-byte block on its own; padding guarantees the length is a multiple of 8.
    des_encrypt(&context, data.size(), data.data(), data.data());
    return data;
}

DESCipher::Bytes DESCipher::encrypt3CBC(View key24, View iv8, View input) {
    des3_ctx context;
    // des3_set_key reads 24 key bytes.
    setKey(&context, key24);
    Bytes data = padded(input);
    uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, iv8.data(), DES_BLOCK_SIZE);
    cbc_encrypt(&context, des3Encrypt, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    return data;
}

std::optional<DESCipher::Bytes> DESCipher::decrypt3CBC(View key24, View iv8, View input) {
    if (!wholeBlocks(input)) return std::nullopt;
    des3_ctx context;
    setKey(&context, key24);
    Bytes data(input.begin(), input.end());
    uint8_t iv[DES_BLOCK_SIZE];
    std::memcpy(iv, iv8.data(), DES_BLOCK_SIZE);
    cbc_decrypt(&context, des3Decrypt, DES_BLOCK_SIZE, iv, data.size(), data.data(), data.data());
    return unpadded(std::move(data));
}

}  // namespace quorvi
