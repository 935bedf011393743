#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The customers' favourite merchants (type 1) and products, deals and coupons alike (type 2),
// newest first. The state queries of the detail screens name one item and find it or nothing.
class FavoriteService {
  public:
    static void addActions(ActionTable& table);

    // "optype" "1" adds "id" of "type" for "customerid", "0" removes it.
    static platform::Json manageFavorites(const ServiceCall& call);
    // One page of the favourite merchants; with "partnerId", that merchant only ("info" null when
    // it is no favourite).
    static platform::Json getFavoritePartner(const ServiceCall& call);
    // One page of the favourite products of "producttype" (1 coupons, 2 deals); with "productid",
    // that product only ("info" null when it is no favourite).
    static platform::Json getFavoriteProduct(const ServiceCall& call);

    static constexpr const char* kUnknownCustomerNotice = "用户不存在";
    static constexpr const char* kUnknownItemNotice = "收藏的内容不存在";
    static constexpr const char* kAlreadyFavoriteNotice = "已经喜欢过了";
    static constexpr const char* kNotFavoriteNotice = "没有收藏该内容";
    static constexpr long long kPartnerType = 1;
    static constexpr long long kProductType = 2;
};

}  // namespace quorvi
