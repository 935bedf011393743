#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/LayoutResource.h"

using namespace platform;

// Every layout the voucher lists and the bought order detail name is registered, and each
// outlet and action binds.
TEST(VoucherLayouts, EveryLayoutBinds) {
    for (const char* name : {"ThumbCouponViewController", "MyShopingVoucherViewController",
                             "OnlineOrderDetailViewController", "FavouriteCouponCell", "CouponOrderCell",
                             "ReserveOrderCell"})
        EXPECT_TRUE(LayoutResource::exists(name)) << name;
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}
