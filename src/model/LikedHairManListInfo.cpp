/*
 * Reads liked stylists from an answer. initWithDic maps one object's keys onto a record and
 * collects the work pictures along the way; likeHairManArray applies it to every element of
 * "info".
 */
#include "model/LikedHairManListInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<LikedHairManListInfo> LikedHairManListInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto stylist = std::make_shared<LikedHairManListInfo>();
    stylist->hairManName = readText(dic, "partnercustomernickname");
    stylist->positionName = readText(dic, "positionname");
    stylist->partnerId = readInt(dic, "partnerid");
    stylist->detail = readText(dic, "description");
    stylist->likedNum = readText(dic, "likednum");
    stylist->iconURLstr = readText(dic, "photourl");
    stylist->photoid = readText(dic, "photoid");
    stylist->title = readText(dic, "title");
    // A work without a text "photourl" is skipped, so jobphotos may be shorter than the sent list;
    // a missing or non-list key leaves jobphotos empty.
    const Json* works = valueForKeyNotNull(dic, "employeejobphotos");
    if (works != nullptr && works->is_array()) {
        for (const Json& work : *works) {
            if (std::optional<std::string> picture = readText(work, "photourl")) {
                stylist->jobphotos.push_back(std::move(*picture));
            }
        }
    }
    stylist->contractPartnerId = readText(dic, "contractpartnerid");
    return stylist;
}

RecordList<LikedHairManListInfo> LikedHairManListInfo::likeHairManArray(const Json& dic) {
    return buildRecordList<LikedHairManListInfo>(dic, "info", &LikedHairManListInfo::initWithDic);
}

}  // namespace quorvi
