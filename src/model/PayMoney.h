#pragma once

#include <optional>
#include <string>

namespace quorvi {

class WealthInfo;

// Money of the payment screens in whole fen: every comparison, sum and difference happens here,
// so 10.02 × 3 is 30.06 and a balance equal to the total pays it. Texts are made from the fen
// exactly; the wire takes the double nearest to the amount in yuan.
using Fen = long long;

class PayMoney {
  public:
    // The nearest fen of an amount in yuan (a float's own rounding, 59.7f, still gives 5970).
    static Fen fenOf(double yuan);
    // The answer's exact fen when the record has them, else the nearest fen of its float.
    static Fen priceFen(const std::optional<Fen>& exact, double yuan) { return exact ? *exact : fenOf(yuan); }
    // The double nearest to fen / 100, the amount as the request carries it.
    static double wireYuan(Fen fen);
    // The price formatter's form, exact: two decimals, none when they read ".00".
    static std::string text(Fen fen);
    // Always two decimals ("%.2f"), exact.
    static std::string twoDecimals(Fen fen);
    // Gold 1 yuan, silver 1 jiao, copper 1 fen each.
    static Fen wealthFen(const WealthInfo& wealth);
};

}  // namespace quorvi
