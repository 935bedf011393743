#pragma once

#include "platform/foundation/Json.h"

namespace quorvi {

class ActionTable;
class ServiceCall;

// The coupons: a coupon's page ("GetProductDetail" of a coupon, with its nearest store, its
// policy and the merchant's other coupons) and the older coupon list ("GetProductList" with
// "quantype" "3"). Products that are not coupons, and other lists, go to the handler that was
// registered for the action before this service.
class CouponService {
  public:
    static void addActions(ActionTable& table);

    // None when "productid" names no coupon.
    static platform::Json getCouponDetail(const ServiceCall& call);
    // One page of coupons narrowed by district, zone, category and sub-category, in the order of
    // "ordertype" (0 as stored, 1 recommended, 2 hot, 3 newest, 5 nearest, 8 most downloaded).
    static platform::Json getCouponList(const ServiceCall& call);

    static constexpr const char* kUnknownCouponNotice = "该优惠券不存在";
    static constexpr long long kCouponListType = 3;
};

}  // namespace quorvi
