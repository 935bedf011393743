#include "service/Base64.h"

#include <array>

namespace quorvi {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 127;

constexpr std::array<uint8_t, 256> makeDecodeTable() {
    std::array<uint8_t, 256> table{};
    table.fill(kInvalid);
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

// Appends whole groups and the padded tail; spaceEvery60 adds the encryption's spaces.
void encode(std::string& out, std::span<const uint8_t> bytes, bool spaceEvery60) {
    const size_t fullGroups = bytes.size() / 3;
    out.reserve(out.size() + (fullGroups + 1) * 4 + (spaceEvery60 ? fullGroups / 15 : 0));
    const uint8_t* p = bytes.data();
    for (size_t group = 1; group <= fullGroups; ++group, p += 3) {
        const uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        const char quad[] = {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 0x3F], kAlphabet[(v >> 6) & 0x3F],
                             kAlphabet[v & 0x3F]};
        out.append(quad, 4);
        if (spaceEvery60 && group % 15 == 0) out.push_back(' ');
    }
    switch (bytes.size() % 3) {
        case 2: {
            const uint32_t v = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8);
            const char quad[] = {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 0x3F], kAlphabet[(v >> 6) & 0x3F],
                                 '='};
            out.append(quad, 4);
            break;
        }
        case 1: {
            const uint32_t v = uint32_t{p[0]} << 16;
            const char quad[] = {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 0x3F], '=', '='};
            out.append(quad, 4);
            break;
        }
        default:
            break;
    }
}

bool isWhiteSpace(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string base64Encoding(std::span<const std::uint8_t> bytes) {
    std::string out;
    encode(out, bytes, true);
    return out;
}

std::optional<std::vector<std::uint8_t>> dataWithBase64EncodedString(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text->size() / 4 * 3 + 3);
    uint32_t accumulator = 0;
    int symbols = 0;
    for (const char ch : *text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80) return std::nullopt;
        if (c == '=' || isWhiteSpace(c)) continue;
        const uint8_t value = kDecode[c];
        if (value == kInvalid) return std::nullopt;
        accumulator = (accumulator << 6) | value;
        if (++symbols == 4) {
            out.push_back(static_cast<uint8_t>(accumulator >> 16));
            out.push_back(static_cast<uint8_t>(accumulator >> 8));
            out.push_back(static_cast<uint8_t>(accumulator));
            accumulator = 0;
            symbols = 0;
        }
    }
    switch (symbols) {
        case 3:
            out.push_back(static_cast<uint8_t>(accumulator >> 10));
            out.push_back(static_cast<uint8_t>(accumulator >> 2));
            break;
        case 2:
            out.push_back(static_cast<uint8_t>(accumulator >> 4));
            break;
        case 1:
            return std::nullopt;
        default:
            break;
    }
    return out;
}

std::optional<std::string> base64StringFromData(std::optional<std::span<const std::uint8_t>> data,
                                                std::int32_t /*length*/) {
    if (!data) return std::nullopt;
    std::string out;
    encode(out, *data, false);
    return out;
}

}  // namespace quorvi
