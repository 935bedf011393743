/*
 * Reads request parameters leniently: each accessor finds the key in req through member(), then
 * converts whatever JSON type arrived (text, integer or floating number) into the wanted type, or
 * gives the fallback when the key is absent or holds nothing convertible. integer() and number()
 * take a text's leading digits, so "12ab" reads 12 while "ab" reads the fallback. The string_view
 * that textAsSent() returns points into req and lives as long as the call.
 */
#include "ServiceCall.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "model/RecordReader.h"

namespace quorvi {

namespace {

using platform::Json;

const Json* member(const Json& object, std::string_view key) {
    return valueForKeyNotNull(object, key);
}

// Clamped, as a converted out-of-range float would be undefined; NaN reads 0.
long long wholePart(double value) {
    // Kept below the long long maximum (about 9.22e18), so every clamped value converts.
    constexpr double kLimit = 9.0e18;
    if (std::isnan(value)) return 0;
    return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

}  // namespace

std::string ServiceCall::text(std::string_view key) const {
    return textValue(member(req, key)).value_or("");
}

std::string_view ServiceCall::textAsSent(std::string_view key) const {
    const Json* value = member(req, key);
    return value && value->is_string() ? std::string_view(value->get_ref<const std::string&>()) : std::string_view();
}

std::string ServiceCall::trimmedText(std::string_view key) const {
    const std::string whole = text(key);
    const size_t begin = whole.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    // For "  ab \t" the first kept index is 2 and the last is 3, so the length 3 - 2 + 1 = 2 gives
    // "ab".
    return whole.substr(begin, whole.find_last_not_of(" \t") - begin + 1);
}

long long ServiceCall::integer(std::string_view key, long long fallback) const {
    const platform::Json* value = member(req, key);
    if (value == nullptr) return fallback;
    if (value->is_number_unsigned()) {
        const auto whole = value->get<unsigned long long>();
        constexpr auto kMax = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
        // An unsigned value above the long long maximum saturates instead of wrapping to a
        // negative.
        return whole > kMax ? std::numeric_limits<long long>::max() : static_cast<long long>(whole);
    }
    if (value->is_number_integer()) return value->get<long long>();
    // A floating number truncates toward zero: 2.9 reads 2 and -2.9 reads -2.
    if (value->is_number()) return wholePart(value->get<double>());
    if (!value->is_string()) return fallback;
    const std::string& text = value->get_ref<const std::string&>();
    char* end = nullptr;
    // strtoll skips leading whitespace and saturates at the long long limits on overflow.
    long long parsed = std::strtoll(text.c_str(), &end, 10);
    // An end left at the start means no digit was read, so "" or "abc" gives the fallback.
    return end == text.c_str() ? fallback : parsed;
}

double ServiceCall::number(std::string_view key, double fallback) const {
    const platform::Json* value = member(req, key);
    if (value == nullptr) return fallback;
    if (value->is_number()) return value->get<double>();
    if (!value->is_string()) return fallback;
    const std::string& text = value->get_ref<const std::string&>();
    char* end = nullptr;
    double parsed = std::strtod(text.c_str(), &end);
    // As above: an end that did not move means the text held no number.
    return end == text.c_str() ? fallback : parsed;
}

std::string ServiceCall::firstPresent(std::initializer_list<std::string_view> keys) const {
    for (std::string_view key : keys) {
        // Gives the spelling found, not its value; an empty text when no spelling is present.
        if (member(req, key) != nullptr) return std::string(key);
    }
    return {};
}

}  // namespace quorvi
