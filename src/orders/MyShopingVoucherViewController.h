#pragma once

#include "shell/BaseViewController.h"

namespace quorvi {

// The coupon vouchers; its screen replaces this stand-in.
class MyShopingVoucherViewController : public BaseViewController {
    PLATFORM_CLASS(MyShopingVoucherViewController)
};

}  // namespace quorvi
