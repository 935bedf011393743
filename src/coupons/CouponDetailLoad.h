#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/foundation/Json.h"

namespace quorvi {

class BaseViewController;
class CommentInfo;

// The two loads both coupon pages make: the coupon ("GetProductDetail", the overlay stays up
// for the reviews that follow) and its first reviews ("GetCommentList").
class CouponDetailLoad {
  public:
    static platform::Json couponParameters(int couponId);
    // `accepted` gets the whole answer; `notLoaded` runs before the overlay goes and the toast
    // ("加载失败" refused, "网络不给力！" on the network) shows.
    static void loadCoupon(const std::shared_ptr<BaseViewController>& page, int couponId,
                           std::function<void(const platform::Json& answer)> accepted,
                           std::function<void()> notLoaded);
    // Any answer hides the overlay; a refusal shows "加载失败"; a network failure only logs.
    static void loadComments(const std::shared_ptr<BaseViewController>& page, int couponId,
                             std::function<void(std::vector<std::shared_ptr<CommentInfo>>)> loaded);
};

}  // namespace quorvi
