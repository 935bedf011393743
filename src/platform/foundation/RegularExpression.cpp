/*
 * Compiles the pattern with ICU on every call and searches a UTF-16 copy of the text, turning any
 * ICU failure, a time-out included, into no answer.
 */
#include "platform/foundation/RegularExpression.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {

std::optional<bool> RegularExpression::containsMatch(const std::string& pattern, const std::string& text,
                                                     std::int32_t timeLimit) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), 0, status));
    if (U_FAILURE(status) || !compiled) return std::nullopt;
    // Declared before the matcher so that it, like the compiled pattern, outlives the matcher,
    // which keeps a reference to both.
    const icu::UnicodeString subject = icu::UnicodeString::fromUTF8(text);
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(subject, status));
    if (U_FAILURE(status) || !matcher) return std::nullopt;
    if (timeLimit > 0) matcher->setTimeLimit(timeLimit, status);
    const bool found = matcher->find(status);
    if (U_FAILURE(status)) return std::nullopt;
    return found;
}

}  // namespace platform
