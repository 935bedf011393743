/*
 * Tests CouponsListCell in two ways. The static distanceText is checked across its thresholds, and
 * configCell is checked on a cell loaded from the CouponsListCell layout. The second test also
 * shows that a reused cell undoes what the previous coupon hid or left blank, because the same
 * cell is configured twice in a row.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coupons/CouponTest.h"
#include "coupons/CouponsListCell.h"
#include "model/CouponInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;
using namespace quorvi;

namespace {

class CouponsListCellTest : public CouponTest {
  protected:
    // Builds the base list item, with each key in changes added or replacing the base value before
    // CouponInfo parses it.
    static std::shared_ptr<CouponInfo> coupon(const Json& changes = Json::object()) {
        Json item = {{"productid", 3001}, {"productname", "【蜀香源火锅】凭券锅底半价"}, {"address", "德化街58号"},
                     {"ordernumber", 2310}, {"distance", 800}, {"iconurl", "http://pictures.example/1001.png"}};
        for (const auto& [key, value] : changes.items()) item[key] = value;
        return CouponInfo::initWithDic(item);
    }
};

TEST_F(CouponsListCellTest, DistancesShowFarKilometresMetresOrNothing) {
    struct Case {
        int metres;
        std::optional<std::string> text;
    };
    // Above 20000 m the text is capped. From 1001 m it is kilometres with one decimal, so 1001
    // shows 1.0km and 20000 shows 20.0km. From 1 to 1000 m it is whole metres, and 0 gives no
    // text.
    for (const Case& c : std::vector<Case>{{20001, ">20km"},
                                           {20000, "20.0km"},
                                           {1500, "1.5km"},
                                           {1001, "1.0km"},
                                           {1000, "1000m"},
                                           {1, "1m"},
                                           {0, std::nullopt}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(CouponsListCell::distanceText(c.metres), c.text);
    }
}

TEST_F(CouponsListCellTest, ARowShowsTheCouponAndAReusedRowKeepsNothingOfTheLast) {
    auto cell = LayoutResource::loadFirst<CouponsListCell>("CouponsListCell");
    // A zero distance hides both the distance text and its icon; an empty icon address leaves the
    // image unset.
    cell->configCell(*coupon({{"distance", 0}, {"iconurl", ""}}));
    // The bracketed merchant part of productname, brackets kept, goes to the partner label; the
    // rest becomes the coupon name.
    EXPECT_EQ(cell->partnerNameLabel->text(), "【蜀香源火锅】");
    EXPECT_EQ(cell->couponNameLael->text(), "凭券锅底半价");
    EXPECT_EQ(cell->partnerAddressLabel->text(), "德化街58号");
    EXPECT_EQ(cell->downloadCount->text(), "2310人下载");
    EXPECT_TRUE(cell->distanceLabel->isHidden());
    EXPECT_TRUE(cell->distanceImgView->isHidden());
    EXPECT_FALSE(cell->partnerImageView->image()) << "no picture address, no picture";
    ASSERT_TRUE(cell->selectedBackgroundView());
    EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), Color::rgb255(235, 226, 212));

    // A name without brackets goes whole to the partner label and leaves the coupon name empty.
    cell->configCell(*coupon({{"productname", "没有括号的名字"}, {"distance", 1500}}));
    EXPECT_FALSE(cell->distanceLabel->isHidden()) << "a reused row shows the distance again";
    EXPECT_FALSE(cell->distanceImgView->isHidden());
    EXPECT_EQ(cell->distanceLabel->text(), "1.5km");
    EXPECT_EQ(cell->partnerNameLabel->text(), "没有括号的名字");
    EXPECT_EQ(cell->couponNameLael->text(), "");
}

}  // namespace
