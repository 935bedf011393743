/*
 * Encodes bytes to Base64 three at a time and decodes it back through a rolling bit buffer. Both
 * encode overloads share one byte-pointer routine.
 */
#include "platform/foundation/Base64.h"

namespace platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet; -1 marks a character that decode() rejects.
int valueOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string encodeBytes(const uint8_t* data, size_t size) {
    std::string out;
    // Four characters for each started group of three bytes, so 4 bytes reserve 8.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < size; i += 3) {
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8) | data[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    // Tail example: "M" (0x4D) gives indices 19 and 16, so the output is "TQ==".
    if (size - i == 1) {
        uint32_t n = uint32_t(data[i]) << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (size - i == 2) {
        uint32_t n = (uint32_t(data[i]) << 16) | (uint32_t(data[i + 1]) << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    return encodeBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string Base64::encode(const std::vector<uint8_t>& bytes) {
    return encodeBytes(bytes.data(), bytes.size());
}

std::optional<std::vector<uint8_t>> Base64::decode(std::string_view text) {
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    uint32_t buffer = 0;
    int bits = 0;
    size_t symbols = 0;
    size_t padding = 0;
    // Each symbol adds 6 bits, and once 8 are held the top byte is emitted; older bits shift out
    // of the 32-bit buffer without effect. For example, "QQ==" decodes to the single byte 0x41.
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            ++symbols;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        int v = valueOf(c);
        if (v < 0) return std::nullopt;
        ++symbols;
        buffer = (buffer << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(uint8_t((buffer >> bits) & 0xFF));
        }
    }
    // '=' counts as a symbol, so padded text must fill whole groups of four. A single leftover
    // symbol carries only 6 bits, no whole byte, and is refused. Unpadded text with 2 or 3
    // leftover symbols is accepted.
    if (padding > 2) return std::nullopt;
    if (padding > 0 && symbols % 4 != 0) return std::nullopt;
    if ((symbols - padding) % 4 == 1) return std::nullopt;
    return out;
}

}  // namespace platform
