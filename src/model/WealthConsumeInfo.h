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

    // Whole fen, exact from the answer: a float loses a fen from 131,072 yuan up.
    long long balanceFen = 0;  // after the entry
    long long amountFen = 0;   // above 0 earned, otherwise spent
    std::optional<std::string> addTime;
    std::optional<std::string> description;
};

}  // namespace quorvi
