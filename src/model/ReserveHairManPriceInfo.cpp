/*
 * Turns the price bands of a booking filter answer into records. initWithDic reads one band
 * object, keeping its position, id and both price ends as decimal text, and
 * reserveHairManPriceInfoWith maps the entries under "info" through it.
 */
#include "model/ReserveHairManPriceInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveHairManPriceInfo> ReserveHairManPriceInfo::initWithDic(const Json& dic) {
    // A JSON value that is not an object gives no record.
    if (!dic.is_object()) return nullptr;
    auto option = std::make_shared<ReserveHairManPriceInfo>();
    option->positionid = readDecimalText(dic, "positionid");
    option->priceid = readDecimalText(dic, "priceid");
    option->startPrice = readDecimalText(dic, "startprice");
    option->endPrice = readDecimalText(dic, "endprice");
    return option;
}

std::vector<std::shared_ptr<ReserveHairManPriceInfo>> ReserveHairManPriceInfo::reserveHairManPriceInfoWith(
    const Json& dic) {
    // When there is no list, the result is an empty vector instead of nothing.
    return buildRecordList<ReserveHairManPriceInfo>(dic, "info", &ReserveHairManPriceInfo::initWithDic)
        .value_or(std::vector<std::shared_ptr<ReserveHairManPriceInfo>>{});
}

}  // namespace quorvi
