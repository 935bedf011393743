/*
 * Builds order records from answer objects, one shared reader call per field, and returns null for
 * anything that is not an object. orderArrayWithDic runs the same builder over each element of the
 * answer's "info" list through buildRecordList. The fields the screens fill in are left untouched.
 */
#include "model/OrderInfo.h"

#include "model/FenField.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<OrderInfo> OrderInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<OrderInfo>();
    info->iconUrl = readText(dic, "imageurl");
    info->productId = readInt(dic, "productid");
    info->productName = readText(dic, "productname");
    info->orderTime = readText(dic, "ordertime");
    info->couponCode = readText(dic, "couponcode");
    info->enddate = readText(dic, "enddate");
    info->status = readText(dic, "status");
    info->seatselect = readInt(dic, "seatselect");
    info->productType = readInt(dic, "producttype");
    info->orderId = readInt(dic, "orderid");
    info->count = readInt(dic, "count");
    info->couponValue = readFloat(dic, "couponvalue");
    info->isOnlinePay = readBool(dic, "isonlinpay");
    info->sellingPrice = readFloat(dic, "sellingprice");
    // "sellingprice" is read twice, as a float and as exact fen. This lets PayMoney::priceFen use
    // the exact fen when the answer has them and fall back to the float otherwise.
    info->sellingPriceFen = readFen(dic, "sellingprice");
    info->isPointBuy = readBool(dic, "ispointbuy");
    info->scoreValue = readFloat(dic, "point");
    info->isPhonefeepay = readBool(dic, "isphonefeepay");
    info->phonefee = readFloat(dic, "phonefee");
    return info;
}

RecordList<OrderInfo> OrderInfo::orderArrayWithDic(const Json& dic) {
    return buildRecordList<OrderInfo>(dic, "info", &OrderInfo::initWithDic);
}

}  // namespace quorvi
