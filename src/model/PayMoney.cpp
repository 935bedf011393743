#include "model/PayMoney.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "model/FenField.h"
#include "model/WealthInfo.h"

namespace quorvi {

Fen PayMoney::fenOf(double yuan) {
    // A float amount widened carries its binary error (59.7f is 59.70000076...); whole fen drop it.
    if (const auto fen = fenOfYuan(yuan)) return *fen;
    // Past any price (a typed 1e308): the largest amount, never an overflow.
    if (std::isnan(yuan)) return 0;
    return *fenOfYuan(std::copysign(kMaxYuan, yuan));
}

double PayMoney::wireYuan(Fen fen) {
    return static_cast<double>(fen) / 100.0;
}

std::string PayMoney::text(Fen fen) {
    // Whole fen to text: no float between the amount and what the customer reads.
    std::string text = twoDecimals(fen);
    if (text.ends_with(".00")) text.resize(text.size() - 3);
    return text == "-0" ? "0" : text;
}

std::string PayMoney::twoDecimals(Fen fen) {
    char buffer[32];
    const Fen whole = std::llabs(fen);
    std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", fen < 0 ? "-" : "", whole / 100, whole % 100);
    return buffer;
}

Fen PayMoney::wealthFen(const WealthInfo& wealth) {
    return static_cast<Fen>(wealth.goldCount) * 100 + static_cast<Fen>(wealth.silverCount) * 10 +
           static_cast<Fen>(wealth.copperCount);
}

}  // namespace quorvi
