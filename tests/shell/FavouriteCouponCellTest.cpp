/*
 * Checks that the favourite-coupon row's layout loads with its outlets bound, and that one loaded
 * cell given three voucher records in turn through setCouponInfo rewrites every label, the review
 * button and the evaluation picture for each record. It also checks that edit mode hides the paid
 * amount and that leaving edit mode shows it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/MyPreferInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/FavouriteCouponCell.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

using FavouriteCouponCellTest = QuorviTest;

TEST_F(FavouriteCouponCellTest, TheLayoutBindsEveryOutlet) {
    EXPECT_TRUE(LayoutResource::exists(FavouriteCouponCell::kIdentifier));
    // The test expects checkAll to report no entries for any registered layout.
    EXPECT_EQ(LayoutResource::checkAll(), std::vector<std::string>{});
}

TEST_F(FavouriteCouponCellTest, AReusedRowShowsEachVoucherAfresh) {
    struct Case {
        const char* name;
        Json record;
        std::string shop;
        std::string offer;
        std::string used;
        std::string paid;
        bool reviewButton;
    };
    // Expected splits: "【蜀香源】4人套餐" gives the bracketed text as the shop and the rest as the offer;
    // "2026-03-07 18:30:00" keeps its first ten characters; payprice 12.5 shows as "12.50元", 12 as
    // "12元", and 0 leaves the paid label empty; commentstatus 0 expects the review button.
    const Case cases[] = {
        {"waiting for a review",
         {{"productname", "【蜀香源】4人套餐"}, {"latestusetime", "2026-03-07 18:30:00"}, {"payprice", 12.5},
          {"commentstatus", 0}, {"allowdes", "周末通用"}},
         "蜀香源", "4人套餐", "使用日期：2026-03-07", "支付金额：12.50元", true},
        {"reviewed, paid nothing",
         {{"productname", "【店】"}, {"latestusetime", "2026-12-01 09:00:00"}, {"payprice", 0}, {"commentstatus", 1}},
         "店", "", "使用日期：2026-12-01", "", false},
        {"no brackets, whole yuan, no date",
         {{"productname", "双人餐"}, {"payprice", 12}, {"commentstatus", 0}},
         "双人餐", "", "使用日期：", "支付金额：12元", true},
    };
    auto cell = LayoutResource::loadFirst<FavouriteCouponCell>(FavouriteCouponCell::kIdentifier);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), FavouriteCouponCell::kIdentifier);
    // One cell serves every case, so a field that setCouponInfo leaves untouched would still hold
    // the previous case's text and fail here.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->setCouponInfo(MyPreferInfo::initWithDic(c.record));
        EXPECT_EQ(cell->shopNameLabel->text(), c.shop);
        EXPECT_EQ(cell->shopName2Label->text(), c.offer);
        EXPECT_EQ(cell->validDateLabel->text(), c.used);
        EXPECT_EQ(cell->stateLabel->text(), c.paid);
        // A record without allowdes expects an empty detail label.
        EXPECT_EQ(cell->detailLabel->text(), c.record.value("allowdes", ""));
        EXPECT_EQ(cell->commentButton->isEnabled(), c.reviewButton);
        EXPECT_EQ(cell->commentButton->isHidden(), !c.reviewButton);
        // The evaluation picture is expected to be invisible while the review button shows, and
        // fully opaque once the voucher is reviewed.
        EXPECT_EQ(cell->evaluateImageView->alpha(), c.reviewButton ? 0 : 1);
    }

    cell->setEditing(true);
    EXPECT_TRUE(cell->stateLabel->isHidden()) << "the amount steps aside in edit mode";
    cell->setEditing(false);
    EXPECT_FALSE(cell->stateLabel->isHidden());
}

}  // namespace
