#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordReader.h"

namespace quorvi {

// One row of a product list: a deal or a coupon.
class GroupPurchaseInfo {
  public:
    // Nothing when `dic` is no object.
    static std::shared_ptr<GroupPurchaseInfo> initWithDic(const platform::Json& dic);
    static RecordList<GroupPurchaseInfo> groupPurchaseListWithDic(const platform::Json& answer);
    // An empty list when "info" holds a list, else nothing.
    static RecordList<GroupPurchaseInfo> groupPurchaseDistanceListWithDic(const platform::Json& answer);

    // Splits a name 【merchant】offer into 【merchant】 and, in `summary`, the
    // offer; runs once per record.
    void convertMe();

    platform::Json allowPhoneFeePay;  // its users take the boolean reading
    int productId = 0;
    std::optional<std::string> partnerName;
    std::optional<std::string> productName;
    platform::Json partnerProductList;  // product objects of one merchant, as sent
    int productType = 0;
    int couponType = 0;
    float salePrice = 0;
    float onlinePrice = 0;
    float primePrice = 0;
    std::optional<std::string> address;
    int orderNumber = 0;
    int distance = 0;
    std::optional<std::string> summary;
    std::optional<std::string> iconUrl;
    std::optional<std::string> imageUrl;
    platform::Json isScoreBuy;  // its users take the boolean reading
    platform::Json scoreValue;
    std::optional<std::string> productDetail;

  private:
    bool converted_ = false;
};

}  // namespace quorvi
