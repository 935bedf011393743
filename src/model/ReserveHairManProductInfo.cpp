/*
 * Turns the service categories of a booking filter answer into records. initWithDic reads one
 * category object, and reserveHairManProductInfoWith maps the entries under "info" through it.
 */
#include "model/ReserveHairManProductInfo.h"

#include "model/RecordReader.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveHairManProductInfo> ReserveHairManProductInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto option = std::make_shared<ReserveHairManProductInfo>();
    // The id is read with readText, not readDecimalText as the position and price ids are.
    option->productid = readText(dic, "zzmfcategoryid");
    option->productName = readText(dic, "zzmfcategoryname");
    return option;
}

std::vector<std::shared_ptr<ReserveHairManProductInfo>>
ReserveHairManProductInfo::reserveHairManProductInfoWith(const Json& dic) {
    // When there is no list, the result is an empty vector instead of nothing.
    return buildRecordList<ReserveHairManProductInfo>(dic, "info", &ReserveHairManProductInfo::initWithDic)
        .value_or(std::vector<std::shared_ptr<ReserveHairManProductInfo>>{});
}

}  // namespace quorvi
