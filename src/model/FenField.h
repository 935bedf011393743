#pragma once

#include <cmath>
#include <optional>
#include <string_view>

#include "model/RecordReader.h"

namespace quorvi {

// The largest amount in yuan taken from an answer or a field: far past any price, and its fen
// stay well inside long long, so no sum or negation of them overflows.
inline constexpr double kMaxYuan = 1e15;

// An amount in yuan as whole fen, rounded to the nearest fen (0.29 is 29 fen, not 28); none when
// it is not a number or past kMaxYuan.
inline std::optional<long long> fenOfYuan(double yuan) {
    if (!std::isfinite(yuan) || std::fabs(yuan) > kMaxYuan) return std::nullopt;
    return std::llround(yuan * 100.0);
}

// An amount in yuan of an answer as whole fen, read as a double (never a float) and rounded to
// the nearest fen; none when the key is missing or null, or the amount is past any price.
inline std::optional<long long> readFen(const platform::Json& dic, std::string_view key) {
    const platform::Json* value = valueForKeyNotNull(dic, key);
    if (value == nullptr) return std::nullopt;
    return fenOfYuan(doubleValue(value));
}

}  // namespace quorvi
