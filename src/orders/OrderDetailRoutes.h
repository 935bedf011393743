#pragma once

#include <memory>

namespace platform {
class ViewController;
}

namespace quorvi {

class GroupPurchaseDetailInfo;
class OrderDetailInfo;
struct PreCommentRoute;

// Where the order details lead: back to the deal the order came from, to the merchant and to the
// product. Screens are pushed, animated, on the detail's own navigation container.
class OrderDetailRoutes {
  public:
    static constexpr int kCouponType = 1;

    // Back to the lowest deal detail in the stack, whatever lies between; else one screen back.
    static void back(platform::ViewController& screen);
    // The merchant of the order, or of the product when the order names none.
    static void openMerchant(platform::ViewController& screen, const std::shared_ptr<OrderDetailInfo>& order,
                             const std::shared_ptr<GroupPurchaseDetailInfo>& product);
    // The map of the product's nearest store; an empty store (id "0") without a product.
    static void openStoreMap(platform::ViewController& screen, const std::shared_ptr<GroupPurchaseDetailInfo>& product);
    // The coupon detail for a coupon order, else the deal detail (not bought with points).
    static void openProduct(platform::ViewController& screen, const OrderDetailInfo& order);
    // The review of the order's merchant and product: without them the platform refuses it.
    static PreCommentRoute reviewOf(const std::shared_ptr<OrderDetailInfo>& order);
    // The review form, presented (animated) over the detail's navigation container.
    static void openReview(platform::ViewController& screen, const PreCommentRoute& review);
};

}  // namespace quorvi
