/*
 * Builds order details from answers. orderDetailWithdic copies one order object's keys and builds
 * its vouchers and merchants through their own record factories; orderDetailArrayWithDic applies
 * it to each "info" element.
 */
#include "model/OrderDetailInfo.h"

#include "model/PartnerInfo.h"
#include "model/SimpleCouponInfo.h"

namespace quorvi {

using platform::Json;

std::shared_ptr<OrderDetailInfo> OrderDetailInfo::orderDetailWithdic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto order = std::make_shared<OrderDetailInfo>();
    order->partnerId = readInt(dic, "partnerid");
    order->partnerName = readText(dic, "partnername");
    order->category = readInt(dic, "category");
    order->subCategory = readInt(dic, "subcategory");
    order->productType = readInt(dic, "producttype");
    order->productId = readInt(dic, "productid");
    order->productName = readText(dic, "productname");
    order->image = readText(dic, "imageurl");
    order->detail = readText(dic, "detail");
    order->ordermovieinfos = readPlain(dic, "ordermovieinfos");
    order->isRefund = readBool(dic, "isrefund");
    order->isExpiredRefund = readBool(dic, "isexpiredrefund");
    order->beginDate = readText(dic, "begindate");
    order->endDate = readText(dic, "enddate");
    order->maxUseCount = readInt(dic, "maxusecount");
    order->orderState = readInt(dic, "orderstatus");
    order->payType = readText(dic, "paytype");
    order->addTime = readText(dic, "addtime");
    order->payTime = readText(dic, "paytime");
    // Each list stays nothing when its key holds no list, while a sent empty list gives an empty
    // vector, so "no vouchers" and "key missing" stay distinguishable.
    order->couponArray = buildRecordList<SimpleCouponInfo>(dic, "coupon", &SimpleCouponInfo::initWithDic);
    order->partnerArray = buildRecordList<PartnerInfo>(dic, "partners", &PartnerInfo::initWithDic);
    return order;
}

RecordList<OrderDetailInfo> OrderDetailInfo::orderDetailArrayWithDic(const Json& dic) {
    // Only a top-level list gives nothing. Any other answer, even a string, comes back as a list,
    // which is empty when "info" holds no list.
    if (dic.is_array()) return std::nullopt;
    return buildRecordList<OrderDetailInfo>(dic, "info", &OrderDetailInfo::orderDetailWithdic)
        .value_or(std::vector<std::shared_ptr<OrderDetailInfo>>{});
}

}  // namespace quorvi
