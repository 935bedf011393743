/*
 * Measures, cuts and edits UTF-8 text by UTF-16 code-unit offsets. Each call converts the input to
 * an ICU UnicodeString, works on its UTF-16 units and converts the result back to UTF-8.
 * User-perceived characters come from one shared ICU character break iterator. When that iterator
 * cannot be created, splitting falls back to whole code points.
 */
#include "platform/foundation/Utf16.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {

namespace {

icu::UnicodeString fromUtf8(std::string_view s) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), static_cast<int32_t>(s.size())));
}

std::string toUtf8(const icu::UnicodeString& u) {
    std::string out;
    u.toUTF8String(out);
    return out;
}

// One break iterator for the main thread; making one per call is slow.
icu::BreakIterator* characterBreaks() {
    // Created once, on first use. The iterator is stateful (setText), so calls that use it must
    // not overlap.
    static std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(b) : nullptr;
    }();
    return it.get();
}

}  // namespace

std::size_t Utf16::length(std::string_view utf8) {
    return static_cast<std::size_t>(fromUtf8(utf8).length());
}

std::optional<std::string> Utf16::substring(std::string_view utf8, TextRange range) {
    icu::UnicodeString u = fromUtf8(utf8);
    // Offsets count UTF-16 units, so 😀 takes 2 and é takes 1. An end before the location is
    // refused as well.
    if (range.end() > static_cast<std::size_t>(u.length()) || range.end() < range.location)
        return std::nullopt;
    return toUtf8(u.tempSubString(static_cast<int32_t>(range.location), static_cast<int32_t>(range.length)));
}

std::optional<std::string> Utf16::replace(std::string_view utf8, TextRange range,
                                          std::string_view replacement) {
    icu::UnicodeString u = fromUtf8(utf8);
    if (range.end() > static_cast<std::size_t>(u.length()) || range.end() < range.location)
        return std::nullopt;
    u.replace(static_cast<int32_t>(range.location), static_cast<int32_t>(range.length),
              fromUtf8(replacement));
    return toUtf8(u);
}

std::vector<std::string> Utf16::characters(std::string_view utf8) {
    std::vector<std::string> out;
    icu::UnicodeString u = fromUtf8(utf8);
    icu::BreakIterator* it = characterBreaks();
    if (!it) {
        // The fallback splits by code point; moveIndex32 keeps a surrogate pair together.
        for (int32_t i = 0; i < u.length();) {
            int32_t next = u.moveIndex32(i, 1);
            out.push_back(toUtf8(u.tempSubString(i, next - i)));
            i = next;
        }
        return out;
    }
    it->setText(u);
    // Consecutive boundaries enclose one cluster each. Empty text gives first() 0 and then DONE,
    // so the result is an empty list.
    int32_t start = it->first();
    for (int32_t end = it->next(); end != icu::BreakIterator::DONE; start = end, end = it->next())
        out.push_back(toUtf8(u.tempSubString(start, end - start)));
    return out;
}

TextRange Utf16::characterBefore(std::string_view utf8, std::size_t offset) {
    icu::UnicodeString u = fromUtf8(utf8);
    // An offset past the end is clamped to the length.
    auto end = static_cast<int32_t>(std::min<std::size_t>(offset, static_cast<std::size_t>(u.length())));
    if (end == 0) return {0, 0};
    // Used when no break iterator is available: one code point back.
    int32_t start = u.moveIndex32(end, -1);
    if (icu::BreakIterator* it = characterBreaks()) {
        it->setText(u);
        // preceding finds the last boundary before end. Example: in "a👍🏽" at offset 5, a
        // code-point step gives 3 but preceding gives 1, so the range is {1, 4}.
        int32_t b = it->preceding(end);
        if (b != icu::BreakIterator::DONE) start = b;
    }
    return {static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)};
}

}  // namespace platform
