/*
 * Checks how the deal detail header and the points header cell turn a GroupPurchaseDetailInfo into
 * label texts, label frames and buy-button state. Each case loads a fresh view from its layout
 * resource. Where needed it records a frame before configuration, then calls configView with an
 * edited copy of the fixture's baseline deal and a product id. Positions are checked against
 * neighbouring labels, so the tests pin the spacing between labels rather than absolute
 * coordinates.
 */
#include <gtest/gtest.h>

#include "deals/GroupPurchaseDetailContentHeader.h"
#include "deals/GroupPurchaseScoreHeaderCell.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "service/LocalCalendar.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class GroupPurchaseDetailContentHeaderTest : public QuorviTest {
  protected:
    // Baseline deal: online 40, shop 38, full price 100, points 850. Cases overwrite only the
    // fields they test, so the "38" expected for a shop-paid deal can only come from offlinePrice.
    static std::shared_ptr<GroupPurchaseDetailInfo> deal() {
        auto info = std::make_shared<GroupPurchaseDetailInfo>();
        info->onlinePrice = 40;
        info->offlinePrice = 38;
        info->primePrice = 100;
        info->scoreValue = 850;
        return info;
    }
    // Adds whole days in seconds to the current local time and formats the result in the layout
    // the header reads. Negative days give past dates, so -1 is the same time yesterday.
    static std::string daysFromNow(int days) {
        return LocalCalendar::format(LocalCalendar::now() + days * 86400.0, "yyyy-MM-dd HH:mm:ss");
    }
    // Each call loads a new, unconfigured header, so frames shifted by one case never carry into
    // the next.
    static std::shared_ptr<GroupPurchaseDetailContentHeader> header() {
        return LayoutResource::loadLast<GroupPurchaseDetailContentHeader>("GroupPurchaseDetailContentHeader");
    }
    // Right edge of a view (x plus width), used to check that one label follows another.
    static double right(const View& view) { return view.frame().origin.x + view.frame().width(); }
};

TEST_F(GroupPurchaseDetailContentHeaderTest, ThePriceIsTheShopPriceWhenPaidAtTheShop) {
    struct Case {
        const char* name;
        bool offline;
        float online;
        float prime;
        std::string sale;
        std::string full;
    };
    // A shop-paid deal shows the shop price as a whole number. An online deal shows two decimals:
    // 35.5 becomes "35.50" and 99.9 becomes "价值99.90元".
    const std::vector<Case> cases = {
        {"paid at the shop", true, 40, 100, "38", "价值100元"},
        {"paid on line", false, 35.5, 99.9f, "35.50", "价值99.90元"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = header();
        ASSERT_TRUE(view);
        // Captured before configView because the expected position is the layout's own x moved
        // right by 10.
        const Rect sale = view->salePriceLabel->frame();
        auto info = deal();
        info->supportOfflinePay = c.offline;
        info->onlinePrice = c.online;
        info->primePrice = c.prime;
        view->configView(info, 2001);
        EXPECT_EQ(view->salePriceLabel->text(), c.sale);
        EXPECT_EQ(view->oldPriceLabel->text(), c.full);
        EXPECT_EQ(view->salePriceLabel->frame().origin.x, sale.origin.x + 10);
        // The unit label starts 20 points inside the sale label's right edge. The strike line
        // starts at the sale label's x and is 17 narrower than the old-price label.
        EXPECT_EQ(view->unitLabel->frame().origin.x, right(*view->salePriceLabel) - 20);
        EXPECT_EQ(view->deleteLine->frame().origin.x, view->salePriceLabel->frame().origin.x);
        EXPECT_EQ(view->deleteLine->frame().width(), view->oldPriceLabel->frame().width() - 17);
        EXPECT_EQ(view->productId, 2001);
        EXPECT_TRUE(view->scorePriceLabel->isHidden());
        EXPECT_TRUE(view->linkLabel->isHidden());
    }
}

TEST_F(GroupPurchaseDetailContentHeaderTest, APointsDealShowsItsPointsPriceAfterTheUnit) {
    auto view = header();
    // The flag is set before configView so the points labels are laid out. Each label in the chain
    // starts 2 points after the previous one's right edge, except the points unit, which sits at
    // the points label's right edge minus 20 plus 2.
    view->isScoreCanBuy = true;
    view->configView(deal(), 2002);
    EXPECT_FALSE(view->scorePriceLabel->isHidden());
    EXPECT_EQ(view->scorePriceLabel->text(), "850");
    EXPECT_EQ(view->linkLabel->frame().origin.x, right(*view->unitLabel) + 2);
    EXPECT_EQ(view->scorePriceLabel->frame().origin.x, right(*view->linkLabel) + 2);
    EXPECT_EQ(view->scoreUnitLabel->frame().origin.x, right(*view->scorePriceLabel) - 20 + 2);
}

TEST_F(GroupPurchaseDetailContentHeaderTest, TheBuyButtonTellsADealNotBegunFromOneEnded) {
    struct Case {
        const char* name;
        std::string start;
        std::string end;
        bool enabled;
        const char* picture;
    };
    // A deal that has not begun and one that has ended both disable the button but get different
    // disabled pictures. Dates that cannot be parsed leave the button enabled. A nullptr picture
    // skips the image check.
    const std::vector<Case> cases = {
        {"starts tomorrow", daysFromNow(1), daysFromNow(30), false, GroupPurchaseDetailContentHeader::kNotBegunPicture},
        {"ended yesterday", daysFromNow(-30), daysFromNow(-1), false, GroupPurchaseDetailContentHeader::kEndedPicture},
        {"running", daysFromNow(-30), daysFromNow(30), true, nullptr},
        {"unreadable dates", "later", "never", true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = header();
        auto info = deal();
        info->startDate = c.start;
        info->endDate = c.end;
        view->configView(info, 2001);
        EXPECT_EQ(view->buyButton->isEnabled(), c.enabled);
        if (c.picture) {
            ASSERT_TRUE(view->buyButton->imageForState(ControlState::Disabled));
            EXPECT_EQ(view->buyButton->imageForState(ControlState::Disabled)->name(), c.picture);
        }
    }
}

TEST_F(GroupPurchaseDetailContentHeaderTest, ThePointsHeaderCellPlacesItsPricesAndOnlyMarksTheButton) {
    // The points cell comes from the first view of its layout. Its deal starts tomorrow, so the
    // cell is expected to set the not-begun background while leaving the button enabled.
    auto cell = LayoutResource::loadFirst<GroupPurchaseScoreHeaderCell>("GroupPurchaseScoreHeaderCell");
    ASSERT_TRUE(cell);
    const double saleX = cell->salePriceLabel->frame().origin.x;
    auto info = deal();
    info->onlinePrice = 35;
    info->primePrice = 58.5;
    info->startDate = daysFromNow(1);
    cell->configView(info, 2002);
    EXPECT_EQ(cell->salePriceLabel->text(), "35");
    EXPECT_EQ(cell->oldPriceLabel->text(), "58.50元");
    EXPECT_EQ(cell->salePriceLabel->frame().origin.x, saleX + 10);
    // Expected width is the measured width of "35" at a 400-point limit, truncated to an int.
    EXPECT_EQ(cell->salePriceLabel->frame().width(),
              static_cast<int>(TextMeasure::boundingSize("35", cell->salePriceLabel->font(), 400).width));
    EXPECT_EQ(cell->unitLabel->frame().origin.x, right(*cell->salePriceLabel) + 1);
    EXPECT_EQ(cell->oldPriceLabel->frame().origin.x, right(*cell->unitLabel) + 15);
    EXPECT_EQ(cell->deleteLine->frame().origin.x, cell->oldPriceLabel->frame().origin.x - 2);
    EXPECT_EQ(cell->deleteLine->frame().width(), cell->oldPriceLabel->frame().width() + 3);
    EXPECT_EQ(cell->saleScoreLabel->text(), "850");
    ASSERT_TRUE(cell->buyButton->backgroundImageForState(ControlState::Disabled));
    EXPECT_EQ(cell->buyButton->backgroundImageForState(ControlState::Disabled)->name(),
              GroupPurchaseDetailContentHeader::kNotBegunPicture);
    EXPECT_TRUE(cell->buyButton->isEnabled()) << "the owner decides whether it is disabled";
}

}  // namespace
