#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Json.h"

namespace quorvi {

// One merchant with its products, a pin of the product map.
class QLXProduct {
  public:
    // Looks a district or business-zone code up in the district tree; nothing
    // when the tree does not hold it.
    using NameLookup = std::function<std::optional<std::string>(const std::string& code)>;

    static std::shared_ptr<QLXProduct> productWithDictionary(const platform::Json& dic);

    // The names of `district` and `bizzone`, asked of `lookup` until it finds one.
    std::optional<std::string> districtName(const NameLookup& lookup);
    std::optional<std::string> bizzoneName(const NameLookup& lookup);
    void setDistrictName(std::optional<std::string> name) { districtName_ = std::move(name); }
    void setBizzoneName(std::optional<std::string> name) { bizzoneName_ = std::move(name); }

    int productType = 0;
    std::optional<std::string> partnerId;
    std::optional<std::string> partnerName;
    std::optional<std::string> productId;
    std::optional<std::string> productName;
    std::optional<std::string> address;
    int distance = 0;
    std::optional<std::string> couponId;
    int couponValue = 0;
    int couponDiscount = 0;
    bool groupPurchase = false;
    double salePrice = 0;
    std::optional<std::string> groupPurchaseId;
    std::optional<std::string> iconUrl;
    std::optional<std::string> imageurl;
    double longitude = 0;
    double latitude = 0;
    std::optional<std::string> category;
    std::optional<std::string> categoryName;
    std::optional<std::string> subCategory;
    std::optional<std::string> subCategoryName;
    std::optional<std::string> phone;
    std::optional<std::string> district;
    std::optional<std::string> bizzone;
    platform::Json productList;  // the merchant's product objects, as sent

  private:
    std::optional<std::string> districtName_;
    std::optional<std::string> bizzoneName_;
};

}  // namespace quorvi
