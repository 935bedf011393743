/*
 * Decodes JSON text with nlohmann, after a cheap linear scan refuses text nested beyond kMaxDepth.
 * The depth and member scans share one walk that skips string contents.
 */
#include "platform/foundation/JsonDecoder.h"

namespace platform {

namespace {

// Whether seen(c) is true for any character outside the text's strings.
template <typename Seen>
bool anyOutsideStrings(std::string_view text, Seen seen) {
    // A backslash inside a string skips the next character, so an escaped quote does not end the
    // string.
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (seen(c)) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool JsonDecoder::nestsDeeperThan(std::string_view text, size_t limit) {
    size_t depth = 0;
    return anyOutsideStrings(text, [&](char c) {
        // Stray closers at depth zero are ignored rather than driving the count below zero.
        if (c == '[' || c == '{') return ++depth > limit;
        if ((c == ']' || c == '}') && depth > 0) --depth;
        return false;
    });
}

bool JsonDecoder::holdsMoreThan(std::string_view text, size_t limit) {
    // The count starts at one because n members need n - 1 commas: "[1,2,3]" reaches 3 and exceeds
    // a limit of 2 at its second comma.
    size_t members = 1;
    return anyOutsideStrings(text, [&](char c) { return c == ',' && ++members > limit; });
}

std::optional<Json> JsonDecoder::decode(std::string_view text, std::string* error) {
    if (nestsDeeperThan(text, kMaxDepth)) {
        if (error) *error = "JSON text nests deeper than " + std::to_string(kMaxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace platform
