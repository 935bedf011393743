#pragma once

namespace platform {
class ViewController;
}

namespace quorvi {

class CouponDetail;

// Where the downloaded coupon's page leads, each screen pushed, animated, on the page's own
// navigation container. Without the product's record the merchant is "0" and the product the
// page's own.
class MyCouponDetailRoutes {
  public:
    static constexpr int kOtherStoresSource = 2;

    // The merchant alone on the map.
    static void openMap(platform::ViewController& screen, const CouponDetail* coupon);
    static void openOtherStores(platform::ViewController& screen, const CouponDetail* coupon, int productId);
    static void openComments(platform::ViewController& screen, const CouponDetail* coupon, int productId);
    static void openMerchant(platform::ViewController& screen, const CouponDetail* coupon);
    // The review writer about the coupon's merchant.
    static void writeReview(platform::ViewController& screen, const CouponDetail* coupon);
    // The composer of the share sheet's choice `index`.
    static void share(platform::ViewController& screen, const CouponDetail* coupon, int index);
};

}  // namespace quorvi
