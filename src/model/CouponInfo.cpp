/*
 * Builds rows of the older coupon list. The shared readName helper splits "productname" into
 * merchant and offer parts and rejects items without it. After that, the product, store, distance,
 * count, position and image fields are copied. initWithDic and the list builder read the same
 * keys, except that only the list reads "producttype".
 */
#include "model/CouponInfo.h"

#include "model/RecordText.h"

namespace quorvi {

namespace {

// Fills the name fields; false when the item has no name.
bool readName(const platform::Json& dic, CouponInfo& info) {
    const std::optional<std::string> name = readText(dic, "productname");
    // A missing name returns here, before either name field is set.
    if (!name) return false;
    OfferName split = splitOfferName(*name);
    info.partnerName = std::move(split.merchant);
    info.couponName = std::move(split.offer);
    RECORD_LOG(std::to_string(split.partCount));
    return true;
}

}  // namespace

std::shared_ptr<CouponInfo> CouponInfo::initWithDic(const platform::Json& dic) {
    if (!dic.is_object()) return nullptr;
    auto info = std::make_shared<CouponInfo>();
    // The name check comes first, so a nameless item gives nothing and costs no further reads.
    if (!readName(dic, *info)) return nullptr;
    info->couponId = readInt(dic, "productid");
    info->partnerId = readInt(dic, "partnerid");
    info->partnerAddress = readText(dic, "address");
    info->distance = readInt(dic, "distance");
    info->iconurl = readText(dic, "iconurl");
    info->imageurl = readText(dic, "imageurl");
    info->pagetotal = readInt(dic, "pagetotal");
    // downloadCount is read from "ordernumber".
    info->downloadCount = readInt(dic, "ordernumber");
    info->longitude = readFloat(dic, "longitude");
    // The latitude key is read as spelled, "laitude", here and in the list builder.
    info->latitude = readFloat(dic, "laitude");
    return info;
}

RecordList<CouponInfo> CouponInfo::couponListWithdic(const platform::Json& answer) {
    // One item without a name costs only that item, not the whole list.
    return buildRecordList<CouponInfo>(answer, "info",
                                       [](const platform::Json& item) -> std::shared_ptr<CouponInfo> {
                                           // The list fills its own rows instead of calling
                                           // initWithDic. It therefore skips initWithDic's object
                                           // check and also reads "producttype".
                                           auto info = std::make_shared<CouponInfo>();
                                           // Returning null drops only this item; the rest keep
                                           // their order.
                                           if (!readName(item, *info)) return nullptr;
                                           info->productType = readInt(item, "producttype");
                                           info->couponId = readInt(item, "productid");
                                           info->partnerId = readInt(item, "partnerid");
                                           info->partnerAddress = readText(item, "address");
                                           info->distance = readInt(item, "distance");
                                           info->downloadCount = readInt(item, "ordernumber");
                                           info->pagetotal = readInt(item, "pagetotal");
                                           info->longitude = readFloat(item, "longitude");
                                           info->latitude = readFloat(item, "laitude");
                                           info->imageurl = readText(item, "imageurl");
                                           info->iconurl = readText(item, "iconurl");
                                           return info;
                                       });
}

}  // namespace quorvi
