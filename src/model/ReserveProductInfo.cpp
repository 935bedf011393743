/*
 * Builds bookable salon service records. initWithDic reads one service object, with both prices as
 * floats and the position and price ids as ints. productArray maps the entries under "info"
 * through reserveProductInfoWithDic, which forwards to initWithDic.
 */
#include "model/ReserveProductInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<ReserveProductInfo> ReserveProductInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto product = std::make_shared<ReserveProductInfo>();
    product->productId = readInt(dic, "productid");
    product->productName = readText(dic, "productname");
    // Prices are kept as float, not as exact cents.
    product->priceNow = readFloat(dic, "saleprice");
    product->priceOld = readFloat(dic, "primeprice");
    product->detail = readText(dic, "summary");
    product->iconURLstr = readText(dic, "iconurl");
    product->positionid = readInt(dic, "positionid");
    product->priceid = readInt(dic, "priceid");
    return product;
}

std::shared_ptr<ReserveProductInfo> ReserveProductInfo::reserveProductInfoWithDic(const Json& dic) {
    return initWithDic(dic);
}

RecordList<ReserveProductInfo> ReserveProductInfo::productArray(const Json& dic) {
    // No value_or here, so a missing list stays nothing for the caller, unlike the booking filter
    // lists.
    return buildRecordList<ReserveProductInfo>(dic, "info", &ReserveProductInfo::reserveProductInfoWithDic);
}

}  // namespace quorvi
