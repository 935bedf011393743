/*
 * Turns a JSON value into compact text by recursive descent. append branches on the value's type,
 * appendString quotes and escapes text while checking UTF-8, and the number helpers format through
 * to_chars. Any piece that cannot be written stops the walk, and write then drops the partial
 * text. Object members come out in the order the object type iterates them, so that order decides
 * the signed bytes.
 */
#include "service/JsonWriter.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "service/StringAdditions.h"

namespace quorvi {

namespace {

template <class Integer>
void appendInteger(std::string& out, Integer value) {
    // 24 chars hold any 64-bit integer, which needs at most 20 digits plus a sign, so to_chars
    // cannot run out of room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

bool appendFloat(std::string& out, double value) {
    // NaN and the infinities have no JSON form, so they fail the whole write.
    if (!std::isfinite(value)) return false;
    // to_chars is the C-locale "%.17g" and never reads the process locale.
    char buffer[40];
    // 17 significant digits in general form need at most about 24 chars, such as
    // -1.2345678901234567e-308, so the 40-char buffer always suffices.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 17);
    out.append(buffer, result.ptr);
    return true;
}

}  // namespace

std::optional<std::string> JsonWriter::write(const platform::Json& value) {
    std::string out;
    out.reserve(256);
    if (!append(out, value)) return std::nullopt;
    return out;
}

bool JsonWriter::appendString(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    // Bytes that need no escape are copied in runs: runStart marks the first uncopied byte, and
    // flush appends everything from there up to p.
    const auto* runStart = p;
    auto flush = [&](const unsigned char* upTo) {
        out.append(reinterpret_cast<const char*>(runStart), static_cast<size_t>(upTo - runStart));
    };
    while (p < end) {
        const unsigned char c = *p;
        if (c >= 0x80) {
            const size_t length = utf8SequenceLength(
                std::string_view(reinterpret_cast<const char*>(p), static_cast<size_t>(end - p)));
            // An invalid or truncated sequence fails the string.
            if (length == 0) return false;
            p += length;
            continue;
        }
        // Printable ASCII other than the quote and the backslash stays in the run; 0x7F is copied
        // raw too.
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++p;
            continue;
        }
        flush(p);
        switch (c) {
            case '"':
                out.append("\\\"");
                break;
            case '\\':
                out.append("\\\\");
                break;
            case '\b':
                out.append("\\b");
                break;
            case '\f':
                out.append("\\f");
                break;
            case '\n':
                out.append("\\n");
                break;
            case '\r':
                out.append("\\r");
                break;
            case '\t':
                out.append("\\t");
                break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
                out.append(escape, sizeof escape);
            }
        }
        // Steps past the escaped byte and starts a new run after it.
        runStart = ++p;
    }
    // Copies the last pending run.
    flush(p);
    out.push_back('"');
    return true;
}

bool JsonWriter::append(std::string& out, const platform::Json& value) {
    using Type = platform::Json::value_t;
    switch (value.type()) {
        case Type::null:
            out.append("null");
            return true;
        case Type::boolean:
            out.append(value.get<bool>() ? "true" : "false");
            return true;
        case Type::number_integer:
            // Signed and unsigned integers are read at their own width, so values above INT64_MAX
            // are written exactly.
            appendInteger(out, value.get<int64_t>());
            return true;
        case Type::number_unsigned:
            appendInteger(out, value.get<uint64_t>());
            return true;
        case Type::number_float:
            return appendFloat(out, value.get<double>());
        case Type::string:
            return appendString(out, value.get_ref<const std::string&>());
        case Type::array: {
            out.push_back('[');
            bool first = true;
            for (const auto& element : value.get_ref<const platform::Json::array_t&>()) {
                if (!first) out.push_back(',');
                first = false;
                if (!append(out, element)) return false;
            }
            out.push_back(']');
            return true;
        }
        case Type::object: {
            out.push_back('{');
            bool first = true;
            // Keys are escaped like strings, so a key that is not UTF-8 fails the write.
            for (const auto& [key, element] : value.get_ref<const platform::Json::object_t&>()) {
                if (!first) out.push_back(',');
                first = false;
                if (!appendString(out, key)) return false;
                out.push_back(':');
                if (!append(out, element)) return false;
            }
            out.push_back('}');
            return true;
        }
        case Type::binary:
        case Type::discarded:
            return false;
    }
    // Reached only for a type value outside the enumeration.
    return false;
}

}  // namespace quorvi
