/*
 * Turns the user's coupon answers into records. initWithDic copies each key, parses three date
 * keys into Date values through a local helper, and builds the nested review categories.
 * preferListWithDic applies it to every "info" element.
 */
#include "model/MyPreferInfo.h"

#include "model/CommentCategory.h"
#include "model/RecordText.h"

namespace quorvi {

using platform::Json;

namespace {

// Only a string value is parsed; a number or a missing key gives nothing, and whatever
// dateFromServiceText returns for text it cannot read is passed on as is.
std::optional<Date> readDate(const Json& dic, std::string_view key) {
    const Json* value = valueForKeyNotNull(dic, key);
    if (value == nullptr || !value->is_string()) return std::nullopt;
    return dateFromServiceText(value->get_ref<const std::string&>());
}

}  // namespace

std::shared_ptr<MyPreferInfo> MyPreferInfo::initWithDic(const Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<MyPreferInfo>();
    info->productId = readInt(dic, "productid");
    info->productName = readText(dic, "productname");
    info->productType = readInt(dic, "producttype");
    info->couponType = readInt(dic, "coupontype");
    info->couponValue = readFloat(dic, "couponvalue");
    info->couponStatus = readInt(dic, "couponstatus");
    info->couponCode = readText(dic, "couponcode");
    info->couponId = readInt(dic, "couponid");
    info->orderId = readInt(dic, "orderid");

    info->beginDate = readDate(dic, "begindate");
    info->endDate = readDate(dic, "enddate");
    // "latestusetime" is kept twice: parsed here, and as the sent text in latestUseDate below.
    info->usedDate = readDate(dic, "latestusetime");

    info->usedCount = readInt(dic, "usedcount");
    info->couponBalance = readInt(dic, "couponbalance");
    info->latestPartnerId = readInt(dic, "latestpartnerid");
    info->latestPartnerName = readText(dic, "latestpartnername");
    info->commented = readInt(dic, "commentstatus");
    // The key is spelt "isonlinpay", without the second e.
    info->isOnlinePay = readBool(dic, "isonlinpay");
    info->iconUrl = readText(dic, "iconurl");
    info->category = readInt(dic, "category");
    info->subCategory = readInt(dic, "subcategory");

    info->summary = readText(dic, "allowdes");

    // Stays nothing when "score_name" holds no list, so readers must check it before iterating.
    info->commentTypeList =
        buildRecordList<CommentCategory>(dic, "score_name", &CommentCategory::initWithDic);

    info->transId = readInt(dic, "transid");
    info->latestUseDate = readText(dic, "latestusetime");
    info->payPrice = readFloat(dic, "payprice");
    return info;
}

RecordList<MyPreferInfo> MyPreferInfo::preferListWithDic(const Json& dic) {
    return buildRecordList<MyPreferInfo>(dic, "info", &MyPreferInfo::initWithDic);
}

}  // namespace quorvi
