#pragma once

#include <memory>

#include "platform/ui/Button.h"
#include "shell/BaseViewController.h"

namespace quorvi {

// One downloaded coupon with its code; its screen replaces this stand-in, keeping what openers
// set: the download order, the coupon product and the back button a host may rewire.
class MyCouponDetailViewController : public BaseViewController {
    PLATFORM_CLASS(MyCouponDetailViewController)

  public:
    void viewDidLoad() override {
        BaseViewController::viewDidLoad();
        backButton = std::make_shared<platform::Button>(platform::Rect{0, 0, 44, 44});
        backButton->setAccessibilityLabel("返回");
        view()->addSubview(backButton);
    }

    int orderId = 0;
    int productId = 0;
    std::shared_ptr<platform::Button> backButton;
};

}  // namespace quorvi
