/*
 * Reads recommended applications from an answer. initWithDic makes one record from an object, and
 * appArrayWithDic applies it to each item under "info".
 */
#include "model/APPInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<APPInfo> APPInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<APPInfo>();
    info->appid = readInt(dic, "appid");
    info->name = readText(dic, "name");
    info->icon = readText(dic, "icon");
    info->url = readText(dic, "url");
    return info;
}

RecordList<APPInfo> APPInfo::appArrayWithDic(const Json& dic) {
    // A whole answer that is a list gives nothing, not an empty list.
    if (dic.is_array()) return std::nullopt;
    if (valueForKeyNotNull(dic, "info") == nullptr) return std::vector<std::shared_ptr<APPInfo>>{};
    return buildRecordList<APPInfo>(dic, "info", &APPInfo::initWithDic);
}

}  // namespace quorvi
