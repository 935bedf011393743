#pragma once

#include <functional>
#include <memory>

namespace quorvi {

class BaseViewController;
class CouponDetail;
class OrderDetailInfo;

// What the downloaded coupon's page asks: the product, the download (order) and a second
// download. Each request holds the screen; "网络不给力！" is the toast of a network failure.
class MyCouponDetailRequests {
  public:
    // "GetProductDetail" near the user, without overlay; a refusal shows "加载失败".
    static void loadProduct(BaseViewController& screen, int productId,
                            std::function<void(std::shared_ptr<CouponDetail>)> loaded);
    // "GetOrderDetail" of the customer's download, under "加载中..." only when the screen has its
    // own navigation container; a refusal shows "获取订单详情失败".
    static void loadOrder(BaseViewController& screen, int orderId, int couponId,
                          std::function<void(std::shared_ptr<OrderDetailInfo>)> loaded);
    // "CreateOrder" of one more online download under "加载中...": the toast "收藏优惠券成功" and
    // the new order's id to `created`; a refusal's notice in an alert.
    static void downloadAgain(BaseViewController& screen, int productId,
                              std::function<void(int orderId)> created);
};

}  // namespace quorvi
