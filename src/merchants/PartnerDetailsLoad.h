#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/JsonFwd.h"

namespace quorvi {

class BaseViewController;
class PartnerDetail;
class ProductInfo;

// The three loads of the merchant page: its record, its products and whether the customer likes it.
class PartnerDetailsLoad {
  public:
    static constexpr const char* kDetailAction = "GetPartnerDetail";
    static constexpr const char* kProductsAction = "GetPartnersAllProduct";
    static constexpr const char* kFavoriteStateAction = "GetFavoritePartner";

    // "GetPartnerDetail" under the overlay "加载中..."; `answered` gets the accepted answer, or none
    // after a refusal, which shows the toast "加载失败". A network failure calls `failed`, then shows
    // "网络不给力！".
    static void loadDetail(BaseViewController& screen, int partnerId, double longitude, double latitude,
                           std::function<void(const platform::Json* accepted)> answered,
                           std::function<void()> failed);
    // "GetPartnersAllProduct", the first four; a refusal alerts with the service's notice, a network
    // failure says nothing.
    static void loadProducts(BaseViewController& screen, int partnerId,
                             std::function<void(std::vector<std::shared_ptr<ProductInfo>> products)> loaded);
    // "GetFavoritePartner"; `answered` is not called on a network failure.
    static void loadFavouriteState(int partnerId, std::function<void(bool liked)> answered);

    // The merchant's products replace the record's own lists: types 0 and 1 are coupons, every
    // other type is a deal.
    static void mergeProducts(PartnerDetail& detail, const std::vector<std::shared_ptr<ProductInfo>>& products);
};

}  // namespace quorvi
