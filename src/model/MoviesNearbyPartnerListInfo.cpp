/*
 * Reads the cinemas near the user. The list factory runs the element factory on each "info" entry,
 * and every field, numbers included, is kept as the text that was sent.
 */
#include "model/MoviesNearbyPartnerListInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<MoviesNearbyPartnerListInfo> MoviesNearbyPartnerListInfo::moviesNearbyPartnerListInfoWithDic(
    const Json& dic) {
    // A non-object element gives nothing rather than an empty cinema.
    if (!dic.is_object()) return nullptr;
    auto cinema = std::make_shared<MoviesNearbyPartnerListInfo>();
    cinema->avgprice = readText(dic, "avgprice");
    cinema->commentnum = readText(dic, "commentnum");
    // Distance, prices and flags stay strings, so a caller that compares distances must convert
    // them first; as text, "900" sorts after "1200".
    cinema->distance = readText(dic, "distance");
    cinema->goodcommentnum = readText(dic, "goodcommentnum");
    cinema->iconurl = readText(dic, "iconurl");
    cinema->partnerid = readText(dic, "partnerid");
    cinema->partnername = readText(dic, "partnername");
    cinema->seatselect = readText(dic, "seatselect");
    cinema->pointbuy = readText(dic, "pointbuy");
    cinema->minproductprice = readText(dic, "minproductprice");
    cinema->minpointvalue = readText(dic, "minpointvalue");
    cinema->grouppurchaseid = readText(dic, "grouppurchaseid");
    cinema->grouppurchase = readText(dic, "grouppurchase");
    return cinema;
}

RecordList<MoviesNearbyPartnerListInfo> MoviesNearbyPartnerListInfo::moviesNearbyPartnerListWithDic(
    const Json& dic) {
    return buildRecordList<MoviesNearbyPartnerListInfo>(
        dic, "info", &MoviesNearbyPartnerListInfo::moviesNearbyPartnerListInfoWithDic);
}

}  // namespace quorvi
