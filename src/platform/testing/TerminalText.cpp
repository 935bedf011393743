/*
 * Makes arbitrary text safe to print on a terminal. ASCII control bytes, DEL, C1 controls and
 * bytes outside well-formed UTF-8 become visible escapes, while valid UTF-8 and line feeds pass
 * through unchanged.
 */
#include "platform/testing/TerminalText.h"

#include <cstdio>

namespace platform {

namespace {

// Turns one byte into an escape: \r, \t and \0 by name, and any other byte as two hex digits, so
// 0x1b becomes \x1b. An 8-byte buffer holds the five characters plus the terminator.
std::string terminalByte(unsigned char c) {
    switch (c) {
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        case '\0':
            return "\\0";
        default: {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", c);
            return code;
        }
    }
}

// The length of the well-formed UTF-8 sequence at `at` (not overlong, no surrogate, at most
// U+10FFFF), or 0.
size_t sequenceLength(const std::string& text, size_t at) {
    // Every byte read goes through unsigned char, so a comparison such as >= 0x80 works whatever
    // the sign of char.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    size_t length = 0;
    // By default the second byte must lie in 0x80–0xbf. The lead bytes E0, ED, F0 and F4 narrow
    // that range to exclude overlong forms, surrogates, and code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        // C0, C1, F5–FF and bare continuation bytes can never start a sequence.
        return 0;
    }
    // A sequence cut off at the end of the text counts as malformed.
    if (at + length > text.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xbf) return 0;
    return length;
}

}  // namespace

std::string TerminalText::printable(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Bytes below 0x80 are handled one at a time. Everything below 0x20 except line feed, and
        // also 0x7f, is escaped.
        if (c < 0x80) {
            out += (c < 0x20 && c != '\n') || c == 0x7f ? terminalByte(c) : std::string(1, text[i]);
            ++i;
            continue;
        }
        const size_t length = sequenceLength(text, i);
        // A byte that does not start a valid sequence is escaped alone, and the scan resumes at
        // the next byte. Each of its orphaned continuation bytes is then escaped in turn.
        if (length == 0) {
            out += terminalByte(c);
            ++i;
            continue;
        }
        // U+0080 to U+009F are controls too (CSI among them).
        if (c == 0xc2 && static_cast<unsigned char>(text[i + 1]) < 0xa0) {
            out += terminalByte(c) + terminalByte(static_cast<unsigned char>(text[i + 1]));
        } else {
            out.append(text, i, length);
        }
        i += length;
    }
    return out;
}

}  // namespace platform
