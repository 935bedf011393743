#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The detail screen a list row, a push or a link opens by id.
class NewCouponDetailViewController : public BaseViewController {
    PLATFORM_CLASS(NewCouponDetailViewController)

  public:
    int couponId() const { return couponId_; }
    void setCouponId(int couponId) { couponId_ = couponId; }

  private:
    int couponId_ = 0;
};

}  // namespace quorvi
