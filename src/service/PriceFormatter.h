#pragma once

#include <string>

namespace quorvi {

class PriceFormatter {
  public:
    // Two decimals, or none when they read ".00" after rounding. The amount is a
    // 32-bit float on purpose: shown prices carry its rounding (1234567.89 shows
    // as 1234567.88), and -0.004 shows as "-0".
    static std::string priceFormatter(float amount);
};

}  // namespace quorvi
