#include "service/PriceFormatter.h"

#include <charconv>

namespace quorvi {

namespace {

// "%0.<precision>f" in the C locale, whatever the process locale is.
std::string fixed(double value, int precision) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string PriceFormatter::priceFormatter(float amount) {
    const double wide = amount;
    std::string text = fixed(wide, 2);
    if (text.ends_with(".00")) return fixed(wide, 0);
    return text;
}

}  // namespace quorvi
