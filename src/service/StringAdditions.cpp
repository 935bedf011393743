/*
 * Provides request signing and escaping: MD5 as lower-case hex through nettle, two
 * percent-escaping schemes that differ in which bytes stay and how a space is written, and a UTF-8
 * check built on a per-sequence decoder.
 */
#include "service/StringAdditions.h"

#include "platform/foundation/Utf16.h"

#include <nettle/md5.h>

#include <array>
#include <cstring>

namespace quorvi {

namespace {

constexpr char kUpperHex[] = "0123456789ABCDEF";

// Marks the bytes formPercentEscapedString keeps as they are; every other byte is escaped, the
// space and all bytes of 0x80 and up included.
constexpr std::array<bool, 256> makeFormSafeTable() {
    std::array<bool, 256> table{};
    for (int c = '0'; c <= '9'; ++c) table[c] = true;
    for (int c = 'A'; c <= 'Z'; ++c) table[c] = true;
    for (int c = 'a'; c <= 'z'; ++c) table[c] = true;
    for (char c : std::string_view("-_*',")) table[static_cast<unsigned char>(c)] = true;
    return table;
}

constexpr std::array<bool, 256> kFormSafe = makeFormSafeTable();

}  // namespace

std::optional<std::string> MD5String(std::initializer_list<std::string_view> parts) {
    md5_ctx context;
    md5_init(&context);
    size_t total = 0;
    // Parts are fed in order; once a part holds a zero byte, only its bytes before the zero are
    // hashed and later parts are ignored, so {"ab\0c", "d"} hashes "ab".
    for (const std::string_view part : parts) {
        // The digest ends at the first zero byte, as the services compute it.
        const size_t length = strnlen(part.data(), part.size());
        md5_update(&context, length, reinterpret_cast<const uint8_t*>(part.data()));
        total += length;
        if (length < part.size()) break;
    }
    // Nothing hashed gives none, as for {}, {"", ""} or a text starting with a zero byte.
    if (total == 0) return std::nullopt;
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&context, MD5_DIGEST_SIZE, digest);
    static constexpr char kLowerHex[] = "0123456789abcdef";
    std::string hex(2 * MD5_DIGEST_SIZE, '0');
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        // High nibble first, so byte 0x3A writes "3a".
        hex[2 * i] = kLowerHex[digest[i] >> 4];
        hex[2 * i + 1] = kLowerHex[digest[i] & 0xF];
    }
    return hex;
}

std::optional<std::string> MD5String(std::string_view text) {
    return MD5String({text});
}

std::string URLEncodedString(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == ' ') {
            out.push_back('+');
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' ||
                   c == '-' || c == '_' || c == '~') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(kUpperHex[c >> 4]);
            out.push_back(kUpperHex[c & 0xF]);
        }
    }
    return out;
}

void appendFormPercentEscaped(std::string& out, std::string_view text) {
    // Written through a pointer into room for the worst case (every byte escaped).
    const size_t start = out.size();
    // For "a b" the room is 9 bytes, and the text ends as "a%20b".
    out.resize(start + text.size() * 3);
    char* write = out.data() + start;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (kFormSafe[c]) {
            *write++ = ch;
        } else {
            write[0] = '%';
            write[1] = kUpperHex[c >> 4];
            write[2] = kUpperHex[c & 0xF];
            write += 3;
        }
    }
    out.resize(static_cast<size_t>(write - out.data()));
}

std::string formPercentEscapedString(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    appendFormPercentEscaped(out, text);
    return out;
}

size_t utf8SequenceLength(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    // The first byte is read without a size check, so callers must pass a non-empty text, as
    // isValidUTF8 does.
    const unsigned char c = p[0];
    size_t length;
    uint32_t codePoint;
    // 0xC0 and 0xC1 could only start overlong two-byte forms, and 0xF5 and up would exceed
    // U+10FFFF, so these give 0, as do stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
        codePoint = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        codePoint = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        codePoint = c & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    // Catches what the lead byte alone cannot: E0 80 80 decodes to 0 (overlong), ED A0 80 to
    // U+D800 (a surrogate), and F4 90 80 80 to U+110000.
    if (length == 3 && (codePoint < 0x800 || (codePoint >= 0xD800 && codePoint <= 0xDFFF))) return 0;
    if (length == 4 && (codePoint < 0x10000 || codePoint > 0x10FFFF)) return 0;
    return length;
}

bool isValidUTF8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        // ASCII bytes pass one at a time; any other byte must start a whole well-formed sequence,
        // so a sequence cut short at the end fails.
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
            continue;
        }
        const size_t length = utf8SequenceLength(text.substr(i));
        if (length == 0) return false;
        i += length;
    }
    return true;
}


}  // namespace quorvi
