/*
 * Builds product-list rows from service answers. initWithDic copies each key of one object into a
 * fresh record, and the list builder applies it to every element of "info". convertMe later
 * rewrites the name in place. A private flag makes every call after the first return at once, even
 * when the first call changed nothing.
 */
#include "model/GroupPurchaseInfo.h"

#include "model/RecordText.h"

namespace quorvi {

std::shared_ptr<GroupPurchaseInfo> GroupPurchaseInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<GroupPurchaseInfo>();
    info->allowPhoneFeePay = readPlain(dic, "allowphonefeepay");
    info->productId = readInt(dic, "productid");
    info->partnerName = readText(dic, "partnername");
    info->productName = readText(dic, "productname");
    info->partnerProductList = readPlain(dic, "partnerproductlist");
    info->productType = readInt(dic, "producttype");
    info->couponType = readInt(dic, "coupontype");
    info->salePrice = readFloat(dic, "saleprice");
    info->onlinePrice = readFloat(dic, "onlineprice");
    info->primePrice = readFloat(dic, "primeprice");
    info->address = readText(dic, "address");
    info->orderNumber = readInt(dic, "ordernumber");
    info->distance = readInt(dic, "distance");
    info->summary = readText(dic, "summary");
    info->iconUrl = readText(dic, "iconurl");
    info->imageUrl = readText(dic, "imageurl");
    info->isScoreBuy = readPlain(dic, "allowpointbuy");
    info->scoreValue = readPlain(dic, "point");
    // Reads the same "summary" key as summary, so both start equal; convertMe replaces only
    // summary, and productDetail keeps the sent text.
    info->productDetail = readText(dic, "summary");
    return info;
}

RecordList<GroupPurchaseInfo> GroupPurchaseInfo::groupPurchaseListWithDic(const platform::Json& answer) {
    return buildRecordList<GroupPurchaseInfo>(answer, "info", &GroupPurchaseInfo::initWithDic);
}

RecordList<GroupPurchaseInfo> GroupPurchaseInfo::groupPurchaseDistanceListWithDic(
    const platform::Json& answer) {
    const platform::Json* list = valueForKeyNotNull(answer, "info");
    if (list == nullptr || !list->is_array()) return std::nullopt;
    // The rows of "info" are never read; only whether it holds an array decides between an empty
    // list and nothing.
    return RecordList<GroupPurchaseInfo>::value_type{};
}

void GroupPurchaseInfo::convertMe() {
    if (converted_) return;
    // The flag is set before the checks below, so a record with no name, or with no offer part, is
    // also marked done.
    converted_ = true;
    if (!productName) return;
    OfferName split = splitOfferName(*productName);
    // A name with no offer part leaves productName and summary as they were read.
    if (!split.offer) return;
    productName = std::move(split.merchant);
    summary = std::move(split.offer);
}

}  // namespace quorvi
