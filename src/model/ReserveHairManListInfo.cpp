/*
 * Builds stylist records from an answer's "info" list. Each stylist takes its own fields, its
 * counts and picture from its nested "employeeprivatephoto" object, its comments from "dps", and
 * its work pictures. hairStyleProductsArray collects those work pictures across all stylists in
 * list order.
 */
#include "model/ReserveHairManListInfo.h"

#include "model/ReserveHairManCommentInfo.h"

namespace quorvi {

using platform::Json;

namespace {

// The counts are shown as "%d" of their int reading, "0" when absent.
std::string countText(const Json& dic, std::string_view key) {
    // An absent key reads 0, so the count is "0". A text "12" gives "12" and a float 3.7 gives
    // "3".
    return std::to_string(readInt(dic, key));
}

}  // namespace

std::shared_ptr<ReserveHairManListInfo> ReserveHairManListInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto stylist = std::make_shared<ReserveHairManListInfo>();
    stylist->hairManName = readText(dic, "realname");
    stylist->productId = readInt(dic, "customerid");
    stylist->partnerId = readText(dic, "partnerid");

    // Reading from something that is no object gives nothing for every key.
    static const Json kNothing;
    const Json* found = valueForKeyNotNull(dic, "employeeprivatephoto");
    // A missing or null photo object is swapped for a static JSON null. Each read below then gives
    // nothing, 0 or "0" without needing its own check.
    const Json& photo = found != nullptr ? *found : kNothing;
    stylist->likedNum = countText(photo, "likednum");
    stylist->reserverdNum = countText(photo, "subscribenum");
    stylist->positionName = readText(photo, "positionname");
    stylist->commentNum = countText(photo, "commentnum");
    stylist->iconURLstr = readText(photo, "photourl");
    stylist->photoid = readText(photo, "photoid");
    stylist->isFavoured = readInt(photo, "islike");
    stylist->detail = readText(photo, "description");
    stylist->partnercustomerid = readText(photo, "customerid");

    stylist->hairStyleroductArray = readPlain(dic, "employeejobphotos");
    // A missing or non-list "dps" becomes an empty comment list, unlike the nothing that
    // hairManArray gives for a missing "info".
    stylist->commentArray = buildRecordList<ReserveHairManCommentInfo>(
                                dic, "dps", &ReserveHairManCommentInfo::reserveHairManCommentInfoWith)
                                .value_or(std::vector<std::shared_ptr<ReserveHairManCommentInfo>>{});
    return stylist;
}

std::shared_ptr<ReserveHairManListInfo> ReserveHairManListInfo::reserveHairManListInfoWithDic(
    const Json& dic) {
    return initWithDic(dic);
}

RecordList<ReserveHairManListInfo> ReserveHairManListInfo::hairManArray(const Json& dic) {
    return buildRecordList<ReserveHairManListInfo>(dic, "info",
                                                   &ReserveHairManListInfo::reserveHairManListInfoWithDic);
}

std::optional<std::vector<std::string>> ReserveHairManListInfo::hairStyleProductsArray(const Json& dic) {
    const RecordList<ReserveHairManListInfo> stylists = hairManArray(dic);
    // The result is nothing only when "info" holds no list. Stylists without works add no
    // pictures, so an empty list is possible.
    if (!stylists) return std::nullopt;
    std::vector<std::string> pictures;
    for (const auto& stylist : *stylists) {
        for (std::string& picture : hairStyleProductsWithArray(stylist->hairStyleroductArray)) {
            pictures.push_back(std::move(picture));
        }
    }
    return pictures;
}

std::vector<std::string> ReserveHairManListInfo::hairStyleProductsWithArray(const Json& works) {
    std::vector<std::string> pictures;
    if (!works.is_array()) return pictures;
    for (const Json& work : works) {
        // Works that are not objects or lack a "photourl" are skipped, and a number there is taken
        // as its decimal text.
        if (std::optional<std::string> picture = readText(work, "photourl"))
            pictures.push_back(std::move(*picture));
    }
    return pictures;
}

}  // namespace quorvi
