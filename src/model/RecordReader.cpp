/*
 * Reads fields from parsed service answers without throwing. It offers a key lookup that treats
 * JSON null as missing, conversions of that lookup's result to text, integers, reals, booleans or
 * a copied value, and text parsers that take a number from a text's leading characters. Typed
 * numbers are converted directly and clamped to int32 where needed, while texts go through the
 * *OfText parsers. A depth check without recursion guards plainValue's copy of a nested value.
 */
#include "model/RecordReader.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace quorvi {

using platform::Json;

namespace {

constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Skips leading white space and takes an optional sign; returns the index after it.
size_t skipBlankAndSign(std::string_view text, bool& negative) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    return i;
}

// NaN gives 0; any other value is cut toward zero and then clamped. So 3.9 gives 3, -3.9 gives -3,
// 1e10 gives kIntMax and -inf gives kIntMin.
int32_t clampToInt(double value) {
    if (std::isnan(value)) return 0;
    value = std::trunc(value);
    if (value <= static_cast<double>(kIntMin)) return kIntMin;
    if (value >= static_cast<double>(kIntMax)) return kIntMax;
    return static_cast<int32_t>(value);
}

// Length of the decimal number (digits, optional fraction, optional exponent)
// at the start of `text`, or 0 when there is none. `magnitude` receives the
// power of ten of the leading significant digit, to tell overflow from underflow.
size_t decimalNumberLength(std::string_view text, long& magnitude) {
    size_t i = 0;
    long intDigits = 0;
    long leadingFractionZeros = 0;
    bool significant = false;
    bool anyDigit = false;
    while (i < text.size() && isDigit(text[i])) {
        anyDigit = true;
        if (text[i] != '0') significant = true;
        if (significant) ++intDigits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        bool fractionDigit = false;
        while (j < text.size() && isDigit(text[j])) {
            fractionDigit = true;
            if (!significant) {
                if (text[j] == '0') {
                    ++leadingFractionZeros;
                } else {
                    significant = true;
                }
            }
            ++j;
        }
        // A lone "." with no digit on either side is no number. "5." and ".5" both are numbers,
        // and the point is consumed with them.
        if (anyDigit || fractionDigit) {
            anyDigit = true;
            i = j;
        }
    }
    if (!anyDigit) return 0;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                // Once the exponent passes 100000, further exponent digits are consumed but not
                // added, so a long exponent cannot overflow the long.
                if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            if (negativeExponent) exponent = -exponent;
            i = j;
        }
    }
    // Worked: "123.4e2" has 3 significant integer digits, so the magnitude is 2+2=4. "0.005" has
    // none and 2 leading fraction zeros, so it gives -3. "007" gives 0.
    magnitude = (intDigits > 0 ? intDigits - 1 : -leadingFractionZeros - 1) + exponent;
    return i;
}

template <class Real>
Real realValueOfText(std::string_view text) {
    bool negative = false;
    // Blanks and the sign are removed first because from_chars accepts neither. The sign is
    // applied at the end, so "-0" gives negative zero.
    const size_t start = skipBlankAndSign(text, negative);
    std::string_view rest = text.substr(start);
    long magnitude = 0;
    const size_t length = decimalNumberLength(rest, magnitude);
    if (length == 0) return 0;
    Real value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + length, value);
    (void)end;
    // from_chars reports both overflow and underflow as out of range and leaves the value
    // unchanged, so the magnitude decides. As a double, "1e400" gives infinity and "1e-400" gives
    // 0.
    if (error == std::errc::result_out_of_range) {
        value = magnitude > 0 ? std::numeric_limits<Real>::infinity() : Real(0);
    } else if (error != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

// Booleans count as 1 or 0, and anything other than a number or boolean counts as 0. Integers
// beyond 2^53 lose precision on the way to double.
double numberAsDouble(const Json& number) {
    switch (number.type()) {
        case Json::value_t::boolean:
            return number.get_ref<const Json::boolean_t&>() ? 1.0 : 0.0;
        case Json::value_t::number_integer:
            return static_cast<double>(number.get_ref<const Json::number_integer_t&>());
        case Json::value_t::number_unsigned:
            return static_cast<double>(number.get_ref<const Json::number_unsigned_t&>());
        case Json::value_t::number_float:
            return number.get_ref<const Json::number_float_t&>();
        default:
            return 0;
    }
}

}  // namespace

const Json* valueForKeyNotNull(const Json& dic, std::string_view key) {
    // Only a present key whose value is a number, boolean, text, list or object is returned. A
    // JSON null, or any other kind of value, gives nullptr just like a missing key.
    if (!dic.is_object()) return nullptr;
    const auto found = dic.find(key);
    if (found == dic.end()) return nullptr;
    const Json& value = *found;
    if (value.is_number() || value.is_boolean() || value.is_string() || value.is_array() ||
        value.is_object()) {
        return &value;
    }
    return nullptr;
}

bool nestsDeeperThan(const Json& value, size_t limit) {
    if (!value.is_structured()) return false;
    // An explicit stack of (node, depth) pairs replaces recursion. The root is depth 1, so [[1]]
    // has depth 2 and is deeper than a limit of 1.
    std::vector<std::pair<const Json*, size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (depth > limit) return true;
        for (const Json& child : *node) {
            if (child.is_structured()) pending.emplace_back(&child, depth + 1);
        }
    }
    return false;
}

namespace {

// No answer of the services nests anywhere near this deep.
constexpr size_t kPlainDepthLimit = 256;

}  // namespace

Json plainValue(const Json* value) {
    // Copying a value recurses once per level, so a value nested past the limit is replaced by a
    // JSON null instead of being copied.
    if (value == nullptr || nestsDeeperThan(*value, kPlainDepthLimit)) return Json();
    return *value;
}

std::optional<std::string> textValue(const Json* value) {
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return value->get_ref<const std::string&>();
    if (value->is_number() || value->is_boolean()) return decimalTextOfNumber(*value);
    return std::nullopt;
}

int32_t intValue(const Json* value) {
    if (value == nullptr) return 0;
    if (value->is_string()) return intValueOfText(value->get_ref<const std::string&>());
    switch (value->type()) {
        case Json::value_t::number_integer: {
            const auto n = value->get_ref<const Json::number_integer_t&>();
            // A 64-bit integer is clamped into int32 range, so 5000000000 gives kIntMax.
            return n < kIntMin ? kIntMin : n > kIntMax ? kIntMax : static_cast<int32_t>(n);
        }
        case Json::value_t::number_unsigned: {
            const auto n = value->get_ref<const Json::number_unsigned_t&>();
            return n > static_cast<uint64_t>(kIntMax) ? kIntMax : static_cast<int32_t>(n);
        }
        case Json::value_t::number_float:
        case Json::value_t::boolean:
            return clampToInt(numberAsDouble(*value));
        default:
            return 0;
    }
}

float floatValue(const Json* value) {
    if (value == nullptr) return 0;
    if (value->is_string()) return floatValueOfText(value->get_ref<const std::string&>());
    return static_cast<float>(numberAsDouble(*value));
}

double doubleValue(const Json* value) {
    if (value == nullptr) return 0;
    if (value->is_string()) return doubleValueOfText(value->get_ref<const std::string&>());
    return numberAsDouble(*value);
}

bool boolValue(const Json* value) {
    if (value == nullptr) return false;
    if (value->is_string()) return boolValueOfText(value->get_ref<const std::string&>());
    // A float counts as true whenever it is nonzero, so the number 0.5 is true while the text
    // "0.5" is false.
    switch (value->type()) {
        case Json::value_t::boolean:
            return value->get_ref<const Json::boolean_t&>();
        case Json::value_t::number_integer:
            return value->get_ref<const Json::number_integer_t&>() != 0;
        case Json::value_t::number_unsigned:
            return value->get_ref<const Json::number_unsigned_t&>() != 0;
        case Json::value_t::number_float:
            return value->get_ref<const Json::number_float_t&>() != 0;
        default:
            return false;
    }
}

std::optional<std::string> decimalText(const Json* value) {
    return textValue(value);
}

int32_t truncatedFloatValue(const Json* value) {
    // Passing through float first loses precision: the number or text 16777217 reads as 16777216.
    return clampToInt(static_cast<double>(floatValue(value)));
}

int32_t intValueOfText(std::string_view text) {
    bool negative = false;
    size_t i = skipBlankAndSign(text, negative);
    int64_t magnitude = 0;
    // For a negative text the limit is 2147483648, so "-2147483648" gives kIntMin exactly. The sum
    // is held at the limit, so it cannot overflow.
    const int64_t limit = negative ? -static_cast<int64_t>(kIntMin) : kIntMax;
    // Reading stops at the first non-digit: "12abc" gives 12, "3.9" gives 3, and a text with no
    // digits gives 0.
    for (; i < text.size() && isDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        if (magnitude > limit) {
            magnitude = limit;
        }
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

float floatValueOfText(std::string_view text) {
    return realValueOfText<float>(text);
}

double doubleValueOfText(std::string_view text) {
    return realValueOfText<double>(text);
}

bool boolValueOfText(std::string_view text) {
    bool negative = false;
    // The sign is skipped but ignored, and leading zeros are passed over. So "-1", "007", "yes"
    // and "True" are true, while "0", "00", "0.5", "no" and "" are false.
    size_t i = skipBlankAndSign(text, negative);
    while (i < text.size() && text[i] == '0') ++i;
    if (i >= text.size()) return false;
    const char c = text[i];
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string decimalTextOfNumber(const Json& number) {
    switch (number.type()) {
        case Json::value_t::boolean:
            return number.get_ref<const Json::boolean_t&>() ? "1" : "0";
        case Json::value_t::number_integer:
            return std::to_string(number.get_ref<const Json::number_integer_t&>());
        case Json::value_t::number_unsigned:
            return std::to_string(number.get_ref<const Json::number_unsigned_t&>());
        case Json::value_t::number_float: {
            const double d = number.get_ref<const Json::number_float_t&>();
            // NaN and the infinities get fixed texts. Other doubles get to_chars' shortest text
            // that reads back to the same double, so 0.1 gives "0.1" and 3.0 gives "3".
            if (std::isnan(d)) return "nan";
            if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
            std::array<char, 64> buffer{};
            const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), d);
            return std::string(buffer.data(), result.ptr);
        }
        default:
            return {};
    }
}

}  // namespace quorvi
