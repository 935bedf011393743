#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"
#include "platform/foundation/Json.h"

namespace quorvi {

// One entry of the wealth-coin history.
class WealthConsumeInfo {
  public:
    // The entries under "info". `hasMore` receives "hasMore" whenever the answer is an
    // object, even when no list follows; it is left alone otherwise. An amount or balance past
    // any price (not a number, or beyond kMaxYuan) makes the answer bad: nothing.
    static RecordList<WealthConsumeInfo> wealthConsumeListWithDic(const platform::Json& dic, bool& hasMore);

    float balance = 0;  // after the entry, yuan
    float amount = 0;   // above 0 earned, otherwise spent
    // The same in whole fen, read from the answer's double: what the row shows.
    long long balanceFen = 0;
    long long amountFen = 0;
    std::optional<std::string> addTime;
    std::optional<std::string> description;
};

}  // namespace quorvi
