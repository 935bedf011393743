/*
 * Builds the group-purchase detail from the product-detail answer, and a minimal detail from an
 * order. The name is split at the closing bracket into a product name and a summary. Prices are
 * read both as floats and as whole fen, and the first recent partner supplies the nearest store.
 * Empty tips become "无", and the stock left decides isLeftProduct.
 */
#include "model/GroupPurchaseDetailInfo.h"

#include "model/OrderInfo.h"
#include "model/FenField.h"
#include "model/RecordReader.h"
#include "model/RecordText.h"

namespace quorvi {

namespace {

// Its size() is its byte length, so erasing that many bytes removes the whole multi-byte bracket.
constexpr std::string_view kOpeningBracket = "【";

// Fewer than this many items left counts as sold out.
constexpr int64_t kLeftProductThreshold = 4;

}  // namespace

std::shared_ptr<GroupPurchaseDetailInfo> GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(
    const platform::Json& dic) {
    RECORD_LOG(consoleJson(dic));
    auto info = std::make_shared<GroupPurchaseDetailInfo>();
    info->productId = readInt(dic, "productid");

    info->productName2 = readText(dic, "productname");
    if (info->productName2) {
        // "【Shop】Deal" splits into "【Shop" and "Deal". A name without "】" stays whole in parts[0]
        // and sets no summary, and any parts after the second are ignored.
        const auto parts = componentsSeparatedByString(*info->productName2, "】");
        std::string merchant = parts[0];
        // Only the bracket goes: a name without one keeps its first character.
        if (merchant.starts_with(kOpeningBracket)) merchant.erase(0, kOpeningBracket.size());
        info->productName = merchant;
        if (parts.size() >= 2) info->summary = parts[1];
    }

    info->partnerId = readInt(dic, "partnerid");
    info->costValue = readFloat(dic, "phonefee");
    info->allowPhoneFeePay = readPlain(dic, "allowphonefeepay");
    info->channelId = readInt(dic, "channelid");
    info->productType = readInt(dic, "producttype");
    info->couponType = readInt(dic, "coupontype");
    info->couponValue = readFloat(dic, "couponvalue");
    info->primePrice = readFloat(dic, "primeprice");
    info->point = readFloat(dic, "point");
    info->onlinePrice = readFloat(dic, "onlineprice");
    info->offlinePrice = readFloat(dic, "offlineprice");
    // Whole-fen copies of the amounts are read from the same keys, free of float rounding. A
    // missing or null key leaves them empty.
    info->onlinePriceFen = readFen(dic, "onlineprice");
    info->offlinePriceFen = readFen(dic, "offlineprice");
    info->costValueFen = readFen(dic, "phonefee");
    info->startDate = readText(dic, "begindate");
    info->endDate = readText(dic, "enddate");
    info->orderNumber = readInt(dic, "ordernumber");
    info->imageUrl = readText(dic, "imageurl");
    info->isRefund = readBool(dic, "isrefund");
    info->isExpiredfund = readBool(dic, "isexpiredrefund");
    info->imgdetailurl = readText(dic, "imgdetailurl");
    info->isScoreCanBuy = readBool(dic, "allowpointbuy");
    // "point" is read twice: as a float into point and as raw JSON into scoreValue.
    info->scoreValue = readPlain(dic, "point");
    info->allowordertype = readInt(dic, "allowordertype");

    const platform::Json* partners = valueForKeyNotNull(dic, "recentpartner");
    // An empty or non-list recentpartner leaves every nearest-store field at its default.
    if (partners != nullptr && partners->is_array() && !partners->empty()) {
        const platform::Json& nearest = partners->front();
        info->partnerName = readText(nearest, "partnername");
        info->nearestParterId = readInt(nearest, "partnerid");
        info->distance = readInt(nearest, "distance");
        info->address = readText(nearest, "address");
        info->locationImageUrl = readText(nearest, "locationimage");
        info->phone = readText(nearest, "phone");
        // The coordinates are read as doubles here.
        info->longitude = readDouble(nearest, "longitude");
        info->latitude = readDouble(nearest, "latitude");
    }

    info->supportPartnerCount = readInt(dic, "supportpartnercount");
    info->commentCount = readInt(dic, "commentcount");
    info->goodCommentCount = readInt(dic, "goodcommentcount");
    info->goodCommentRate = readInt(dic, "goodcommentrate");
    info->detail = readText(dic, "detail");
    info->tips = readText(dic, "tips");
    // Missing or empty tips both show "无".
    if (!info->tips || info->tips->empty()) info->tips = "无";

    info->productsShow = readText(dic, "productshow");
    info->category = readInt(dic, "category");
    info->subCategory = readInt(dic, "subcategory");
    info->supportOfflinePay = readBool(dic, "allowofflinepay");

    // Both counts are widened to 64 bits before subtracting so extreme values cannot overflow. For
    // example, maxnumber 10 and nownumber 7 leave 3, which is below 4, so isLeftProduct is false.
    const int64_t left =
        static_cast<int64_t>(readInt(dic, "maxnumber")) - static_cast<int64_t>(readInt(dic, "nownumber"));
    info->isLeftProduct = left >= kLeftProductThreshold;
    return info;
}

std::shared_ptr<GroupPurchaseDetailInfo> GroupPurchaseDetailInfo::GroupPruchaseDetailInfoFromOrderInfo(
    const std::shared_ptr<OrderInfo>& order) {
    auto info = std::make_shared<GroupPurchaseDetailInfo>();
    // A null order gives an empty detail, not nothing.
    if (order) {
        info->productName = order->productName;
        // The order id goes into orderNumber; only these two fields are filled.
        info->orderNumber = order->orderId;
    }
    return info;
}

}  // namespace quorvi
