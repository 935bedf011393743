#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

class OrderInfo;

// One product (deal or coupon) in detail, from the whole "GetProductDetail" answer.
class GroupPurchaseDetailInfo {
  public:
    // Always a record; an answer that is no object gives a fresh one (apart
    // from `tips`, which is never empty).
    static std::shared_ptr<GroupPurchaseDetailInfo> groupPurchaseDetailInfoWithDic(const platform::Json& dic);
    // A deal record standing for an order: the order's product name, and its id as
    // `orderNumber`; everything else fresh.
    static std::shared_ptr<GroupPurchaseDetailInfo> GroupPruchaseDetailInfoFromOrderInfo(
        const std::shared_ptr<OrderInfo>& order);

    std::optional<std::string> productName2;
    platform::Json allowPhoneFeePay;  // the payment screens take its boolean reading
    float costValue = 0;
    int channelId = 0;
    std::optional<std::string> productName;  // merchant part of the name, without brackets
    std::optional<std::string> summary;      // offer part of the name
    int productType = 0;
    int couponType = 0;
    float couponValue = 0;
    float primePrice = 0;
    float onlinePrice = 0;
    std::optional<long long> onlinePriceFen;   // the same amounts in fen, exact
    std::optional<long long> offlinePriceFen;
    std::optional<long long> costValueFen;
    float point = 0;
    float offlinePrice = 0;
    std::optional<std::string> startDate;
    std::optional<std::string> endDate;
    int orderNumber = 0;
    std::optional<std::string> imageUrl;
    bool isRefund = false;
    bool isExpiredfund = false;
    int nearestParterId = 0;
    int goodCommentRate = 0;
    std::optional<std::string> partnerName;
    int distance = 0;
    std::optional<std::string> address;
    std::optional<std::string> locationImageUrl;
    std::optional<std::string> phone;
    int supportPartnerCount = 0;
    int commentCount = 0;
    int goodCommentCount = 0;
    std::optional<std::string> detail;
    std::optional<std::string> tips;
    std::optional<std::string> productsShow;
    int category = 0;
    int subCategory = 0;
    int productId = 0;
    int partnerId = 0;
    float distanse = 0;
    double longitude = 0;
    double latitude = 0;
    bool supportOfflinePay = false;
    int allowordertype = 0;
    bool isScoreCanBuy = false;
    platform::Json scoreValue;
    std::optional<std::string> imgdetailurl;  // picture addresses separated by ";"
    bool isLeftProduct = false;
};

}  // namespace quorvi
