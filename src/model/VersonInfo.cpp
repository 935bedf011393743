#include "model/VersonInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<VersonInfo> VersonInfo::versonInfoWithdic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<VersonInfo>();
    info->result = readInt(dic, "result");
    info->notice = readText(dic, "notice");
    // An empty or malformed "info" counts as no version facts at all.
    const Json* list = valueForKeyNotNull(dic, "info");
    if (list != nullptr && list->is_array() && !list->empty()) {
        const Json& first = list->front();
        info->enable = readBool(first, "enable");
        info->updateurl = readText(first, "updateurl");
        info->updatenote = readText(first, "updatenote");
    }
    return info;
}

}  // namespace quorvi
