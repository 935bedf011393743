#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "model/RecordReader.h"

namespace quorvi {

// An amount in yuan of an answer as whole fen, read as a double (never a float) and rounded to
// the nearest fen; none when the key is missing or null, or the amount is past any price.
inline std::optional<long long> readFen(const platform::Json& dic, std::string_view key) {
    const platform::Json* value = valueForKeyNotNull(dic, key);
    if (value == nullptr) return std::nullopt;
    const double yuan = doubleValue(value);
    if (!std::isfinite(yuan) || std::fabs(yuan) > 1e15) return std::nullopt;
    return std::llround(yuan * 100.0);
}

}  // namespace quorvi
