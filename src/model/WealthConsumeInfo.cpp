#include "model/WealthConsumeInfo.h"

#include "model/FenField.h"

namespace quorvi {

using platform::Json;

RecordList<WealthConsumeInfo> WealthConsumeInfo::wealthConsumeListWithDic(const Json& dic, bool& hasMore) {
    if (!dic.is_object()) return std::nullopt;
    // This service spells the flag with a capital M.
    hasMore = readBool(dic, "hasMore");
    return buildRecordList<WealthConsumeInfo>(dic, "info", [](const Json& item) {
        auto info = std::make_shared<WealthConsumeInfo>();
        info->amountFen = readFen(item, "amount").value_or(0);
        info->balanceFen = readFen(item, "balance").value_or(0);
        info->addTime = readText(item, "addtime");
        info->description = readText(item, "description");
        return info;
    });
}

}  // namespace quorvi
