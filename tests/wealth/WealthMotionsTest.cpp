/*
 * Checks the moving parts of the customer's favourites, coupon and wealth history screens. These
 * are the marker image sliding under each tab a finger chooses, and, in the favourites list, the
 * rows sliding aside when editing starts. Each motion names a start action, a view, the coordinate
 * read and the expected from, to and duration, and expectMotion checks it. The tab motions come
 * from the shared tabMarkerMotions helper, which is given the tabs in the order they are chosen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"
#include "support/TabMarkerMotions.h"
#include "wealth/FavouriteViewController.h"
#include "wealth/MyCouponViewController.h"
#include "wealth/WealthDetailViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// What the customer's own lists show moving: a row per motion, read half-way.
class WealthMotionsTest : public WealthTest {
  protected:
    // The marker's slides as a finger chooses each tab.
    std::vector<NamedMotion> markerMotions(const std::shared_ptr<ImageView>& marker, const MarkedTabs& tabs) {
        // The helper is given tapWhenAnswered as the way to choose a tab, so each motion starts
        // with that fixture tap rather than a bare one.
        return tabMarkerMotions(marker, tabs, [this](const std::shared_ptr<Button>& tab) { tapWhenAnswered(tab); });
    }
};

TEST_F(WealthMotionsTest, TheFavouritesMarkerSlidesAndATabChangeEndsEditingWithoutASlide) {
    // The favourites screen asks three actions, and only the product answer has an entry: the row
    // the editing motions read.
    server.answerJson("GetFavoriteProduct",
                      Json{{"result", "1"},
                           {"hasmore", false},
                           {"info", Json::array({{{"productid", 1}, {"productname", "【店】团购1"}, {"producttype", 2}}})}});
    server.answerJson("GetFavoritePartner", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    server.answerJson("getlikepartnercustomer", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    auto screen = openScreen<FavouriteViewController>("GetFavoriteProduct");
    for (const auto& motion : markerMotions(screen->slideImageView, {{"the merchants", screen->shopButton},
                                                                     {"the stylists", screen->hairManButton},
                                                                     {"the deals", screen->couponButton}}))
        expectMotion(motion);

    // Lets the last tab change finish before the editing motions read the first deal row.
    settle();
    auto dealRow = [&]() -> const View& {
        return *screen->groupTableView->cellForRowAtIndexPath(IndexPath{0, 0})->contentView();
    };
    // dealRow dereferences the cell without a check, so its presence is asserted first.
    ASSERT_TRUE(screen->groupTableView->cellForRowAtIndexPath(IndexPath{0, 0}));
    // Editing slides the row's content from x 0 to the editing indent over the editing time. A tab
    // change while editing must keep x at 0 through that same time, after which editing is off.
    const std::vector<NamedMotion> editing = {
        {.what = "the edit button: the rows make room for the delete control, sliding",
         .start = [&] { driver->tap(screen->editButton); }, .view = dealRow, .read = Seen::x,
         .from = 0, .to = TableViewCell::kEditingIndent, .duration = TableViewCell::kEditingSeconds},
        {.what = "a tab change in edit mode: the rows stand back at once, without a slide",
         .start = [&] { driver->tap(screen->shopButton); }, .view = dealRow, .read = Seen::x,
         .from = 0, .to = 0, .duration = TableViewCell::kEditingSeconds},
    };
    for (const auto& motion : editing) expectMotion(motion);
    EXPECT_FALSE(screen->groupTableView->isEditing());
}

TEST_F(WealthMotionsTest, TheCouponAndWealthHistoryMarkersSlideUnderTheChosenTab) {
    // The coupon screen asks for customer info and two coupon lists, each answered here, the lists
    // with an empty page.
    server.answerJson("GetCustomerInfo", Json{{"result", "1"}, {"couponsavemoney", 12.5}});
    server.answerJson("GetCouponList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    server.answerJson("GetConsumeCouponList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    auto coupons = openScreen<MyCouponViewController>("GetCouponList");
    for (const auto& motion : markerMotions(coupons->slideImageView, {{"the used coupons", coupons->itemTwo},
                                                                      {"the expired coupons", coupons->itemFour},
                                                                      {"the coupons to use", coupons->itemOne}}))
        expectMotion(motion);

    // The history screen reads the capitalised hasMore flag, unlike the other lists.
    server.answerJson("GetCustomerWealthDetail", Json{{"result", "1"}, {"hasMore", false}, {"info", Json::array()}});
    auto wealth = openScreen<WealthDetailViewController>("GetCustomerWealthDetail");
    for (const auto& motion : markerMotions(wealth->slideImageView, {{"the income", wealth->itemTwo},
                                                                     {"the spending", wealth->itemThree},
                                                                     {"the whole history", wealth->itemOne}}))
        expectMotion(motion);
}

}  // namespace
