/*
 * Converts between bytes and Base64 text in three ways. There are two encoders, both built on the
 * platform codec: one breaks the text with spaces and one keeps it on a single line. The decoder
 * uses its own table and works one symbol at a time: each symbol adds 6 bits to an accumulator,
 * and every fourth symbol releases 3 bytes.
 */
#include "service/Base64.h"

#include <array>

#include "platform/foundation/Base64.h"

namespace quorvi {

namespace {

// Decoding is more lenient than the platform codec: "=" may stand anywhere.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Real symbol values run from 0 to 63, so 127 can only mean the byte is not in the alphabet.
constexpr uint8_t kInvalid = 127;

constexpr std::array<uint8_t, 256> makeDecodeTable() {
    std::array<uint8_t, 256> table{};
    table.fill(kInvalid);
    // Every byte starts as invalid, then each of the 64 alphabet characters gets its index. For
    // example, 'A' maps to 0 and '/' maps to 63.
    for (uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}

constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

bool isWhiteSpace(unsigned char c) {
    // Accepts the space and the control range from tab to carriage return: tab, line feed,
    // vertical tab, form feed and carriage return.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

}  // namespace

std::string base64Encoding(std::span<const std::uint8_t> bytes) {
    const std::string line = platform::Base64::encode(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    std::string out;
    out.reserve(line.size() + line.size() / 60);
    // The space follows every 15th full 3-byte group; the padded last group
    // may fill a 60-character line without earning one.
    const size_t spaces = bytes.size() / 3 / 15;
    // Worked examples: 90 bytes give 120 characters and 2 spaces, one after each line. 44 bytes
    // give 60 padded characters but 0 spaces.
    for (size_t start = 0; start < line.size(); start += 60) {
        out.append(line, start, 60);
        if (start / 60 < spaces) out.push_back(' ');
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> dataWithBase64EncodedString(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::vector<uint8_t> out;
    // Three bytes per four characters, plus room for a partial last group, bounds the output.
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
    // The leftover symbols decide the tail. Three symbols hold 18 bits, giving two bytes and
    // dropping the low 2 bits. Two symbols hold 12 bits, giving one byte; "TQ" is (19<<6)|16 =
    // 1232, and 1232>>4 = 77. One symbol has only 6 bits, too few for a byte.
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

// The length argument is ignored, so the text is always one line.
std::optional<std::string> base64StringFromData(std::optional<std::span<const std::uint8_t>> data,
                                                std::int32_t /*length*/) {
    if (!data) return std::nullopt;
    return platform::Base64::encode(std::vector<uint8_t>(data->begin(), data->end()));
}

}  // namespace quorvi
