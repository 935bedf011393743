#include "model/WealthConsumeInfo.h"

namespace quorvi {

using platform::Json;

RecordList<WealthConsumeInfo> WealthConsumeInfo::wealthConsumeListWithDic(const Json& dic, bool& hasMore) {
    if (!dic.is_object()) return std::nullopt;
    // This service spells the flag with a capital M.
    hasMore = readBool(dic, "hasMore");
    return buildRecordList<WealthConsumeInfo>(dic, "info", [](const Json& item) {
        auto info = std::make_shared<WealthConsumeInfo>();
        info->amount = readFloat(item, "amount");
        info->balance = readFloat(item, "balance");
        info->addTime = readText(item, "addtime");
        info->description = readText(item, "description");
        return info;
    });
}

}  // namespace quorvi
