/*
 * Builds paid-order list rows from answer objects, reading each key with the shared readers, and
 * returns null for a non-object. orderListWithDic maps the "info" list through the same builder.
 */
#include "model/OrderListInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<OrderListInfo> OrderListInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<OrderListInfo>();
    info->addtime = readText(dic, "addtime");
    info->intcategory = readInt(dic, "intcategory");
    info->intcouponcount = readInt(dic, "intcouponcount");
    info->iconurl = readText(dic, "iconurl");
    // The same "isonlinpay" key that OrderInfo reads as a bool is kept here as an int flag.
    info->intisonlinpay = readInt(dic, "isonlinpay");
    info->orderid = readInt(dic, "orderid");
    info->ordertime = readText(dic, "ordertime");
    info->intproductid = readInt(dic, "intproductid");
    info->productname = readText(dic, "productname");
    info->intproducttype = readInt(dic, "intproducttype");
    info->intsubcategory = readInt(dic, "intsubcategory");
    // "couponcount" and "intcouponcount" are separate keys, each read into its own field.
    info->couponcount = readInt(dic, "couponcount");
    info->isEvaluated = readInt(dic, "isevaluated");
    return info;
}

RecordList<OrderListInfo> OrderListInfo::orderListWithDic(const Json& dic) {
    return buildRecordList<OrderListInfo>(dic, "info", &OrderListInfo::initWithDic);
}

}  // namespace quorvi
