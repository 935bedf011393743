#include "model/WealthConsumeInfo.h"

#include "model/FenField.h"

namespace quorvi {

using platform::Json;

RecordList<WealthConsumeInfo> WealthConsumeInfo::wealthConsumeListWithDic(const Json& dic, bool& hasMore) {
    if (!dic.is_object()) return std::nullopt;
    // This service spells the flag with a capital M.
    hasMore = readBool(dic, "hasMore");
    bool inRange = true;
    auto list = buildRecordList<WealthConsumeInfo>(dic, "info", [&inRange](const Json& item) {
        const auto amount = fenOfYuan(readDouble(item, "amount"));
        const auto balance = fenOfYuan(readDouble(item, "balance"));
        if (!amount || !balance) {
            inRange = false;
            return std::shared_ptr<WealthConsumeInfo>();
        }
        auto info = std::make_shared<WealthConsumeInfo>();
        info->amountFen = *amount;
        info->balanceFen = *balance;
        info->addTime = readText(item, "addtime");
        info->description = readText(item, "description");
        return info;
    });
    if (!inRange) return std::nullopt;
    return list;
}

}  // namespace quorvi
