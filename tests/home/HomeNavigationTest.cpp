/*
 * Checks where the Home screen's controls lead. The search bar pushes the search screen onto
 * Home's own navigation controller, while the scan and map buttons, the older menu actions, the
 * advertisement taps and cover-flow selections push onto the app's outer shell controller. The
 * fixture adds two readers: one for the top of that shell stack, and one for whatever the window's
 * root controller presents, which the login test uses to see the login screen. Most steps tap a
 * control or call an action, advance 0.35 s for the transition, cast the top controller to the
 * expected type, and then pop it before the next check.
 */
#include <gtest/gtest.h>

#include "aroundme/ProductMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "home/HomeSearchViewController.h"
#include "home/HomeTest.h"
#include "home/RankingListViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "merchants/TravelListViewController.h"
#include "model/ADInfo.h"
#include "model/CityInfo.h"
#include "model/LoginInfo.h"
#include "more/QRCodeScannerViewController.h"
#include "home/CoverFlowView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Window.h"
#include "service/DataSource.h"
#include "shell/BrowserViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeNavigationTest : public HomeTest {
  protected:
    // Reads the app-level navigation controller rather than the Home tab's, so a push made on
    // Home's own controller does not show here.
    std::shared_ptr<ViewController> topOfShell() const { return app->navigationController()->topViewController(); }
    std::shared_ptr<ViewController> presented() const {
        return app->window()->rootViewController()->presentedViewController();
    }
};

TEST_F(HomeNavigationTest, TheSearchBarOpensTheSearchOnTheHomeTabWithTheCityAndTheCities) {
    // Answers the city list with a single record so that the copy handed to the search screen can
    // be checked item by item.
    server.answerJson(HomeViewController::kCityListAction,
                      {{"result", "1"},
                       {"info", {{{"citycode", "122002"}, {"cityname", "开封市"}, {"citypinyin", "kaifeng"}}}}});
    auto screen = launchHome();
    // The size check at the end needs the one city to be in the screen's list before the bar is
    // tapped.
    ASSERT_TRUE(pumpUntil([&] { return !screen->cityArray.empty(); }));
    waitForListAnswer(1);
    // The title set here is what the search screen is expected to take as its current city.
    screen->switchCityButton->setTitle("开封市");
    // Remembered so the last check can show that the search went onto Home's own stack and left
    // the shell stack unchanged.
    const size_t shellDepth = app->navigationController()->viewControllers().size();

    driver().tap(By::outlet("searchBtnBar"));
    advance(0.35);
    auto search = std::dynamic_pointer_cast<HomeSearchViewController>(screen->navigationController()->topViewController());
    ASSERT_TRUE(search);
    EXPECT_EQ(search->currentCity, "开封市");
    ASSERT_EQ(search->cityArray.size(), 1u);
    EXPECT_EQ(search->cityArray[0], screen->cityArray[0]) << "the same city records";
    // The delegate is held weakly, so lock() yields the screen only while it is alive, and the
    // comparison goes through the delegate interface pointer.
    EXPECT_EQ(search->mDelegate.lock().get(), static_cast<HomeSearchViewControllerDelegate*>(screen.get()));
    EXPECT_EQ(app->navigationController()->viewControllers().size(), shellDepth) << "not on the outer container";
}

TEST_F(HomeNavigationTest, TheBarAndTheOlderMenuOpenTheirScreensOnTheShell) {
    server.answerJson(HomeViewController::kListAction, page(1, 3, false));
    auto screen = launchHome();
    waitForListAnswer(1);

    driver().tap(By::text("扫一扫").ofClass("Button"));
    advance(0.35);
    EXPECT_TRUE(std::dynamic_pointer_cast<QRCodeScannerViewController>(topOfShell()));
    // Popped without animation so that the next tap starts from the same stack depth.
    app->navigationController()->popViewControllerAnimated(false);

    driver().tap(By::text("地图").ofClass("Button"));
    advance(0.35);
    auto map = std::dynamic_pointer_cast<ProductMapViewController>(topOfShell());
    ASSERT_TRUE(map);
    EXPECT_EQ(map->productType, 0);
    // The map gets the same parameters as the screen's last list request, which was for page 1.
    EXPECT_EQ(map->params, screen->params) << "the last list request";
    EXPECT_EQ(map->params["pageindex"], "1");
    app->navigationController()->popViewControllerAnimated(false);

    // The older menu lies hidden behind the table; its actions still open their screens.
    auto button = std::make_shared<Button>();
    // A bare button serves as the sender for all three actions, and the shared pointer above keeps
    // it alive.
    Button& sender = *button;
    screen->travelButtonAction(sender);
    advance(0.35);
    EXPECT_TRUE(std::dynamic_pointer_cast<TravelListViewController>(topOfShell()));
    screen->groupPurchaseAction(sender);
    advance(0.35);
    auto deals = std::dynamic_pointer_cast<GroupPurchaseTableViewController>(topOfShell());
    ASSERT_TRUE(deals);
    // A fromType of 0 is what the deal list gets when it is opened from this menu.
    EXPECT_EQ(deals->fromType, 0);
    screen->RankingListButtonAction(sender);
    advance(0.35);
    EXPECT_TRUE(std::dynamic_pointer_cast<RankingListViewController>(topOfShell()));
}

TEST_F(HomeNavigationTest, AnOlderAdvertisementControlOpensTheAdOfItsTagWithoutReplacingAnEmptyAddress) {
    auto screen = launchHome();
    // Five ads are indexed by position, and the sender's tag picks the one tapPressed uses. Link
    // types 0 to 3 each lead to a different screen, and type 7 leads to none.
    screen->adArray = *ADInfo::adListWithDic(
        {{"info",
          {{{"linktype", 0}, {"linkurl", ""}},
           {{"linktype", 1}, {"relationid", 1019}},
           {{"linktype", 2}, {"relationid", 3012}},
           {{"linktype", 3}, {"relationid", 2031}},
           {{"linktype", 7}, {"relationid", 1}}}}});

    auto button = std::make_shared<Button>();
    Button& sender = *button;
    // Tag 0 is the link-type-0 ad, whose empty address reaches the browser unchanged.
    sender.setTag(0);
    screen->tapPressed(sender);
    advance(0.35);
    auto browser = std::dynamic_pointer_cast<BrowserViewController>(topOfShell());
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->targetUrl, "");

    sender.setTag(1);
    screen->tapPressed(sender);
    advance(0.35);
    ASSERT_TRUE(std::dynamic_pointer_cast<PartnerDetailsViewController>(topOfShell()));
    // The relation id becomes the id of the partner screen that opens; the coupon and deal taps
    // below follow the same pattern.
    EXPECT_EQ(std::dynamic_pointer_cast<PartnerDetailsViewController>(topOfShell())->partnerId(), 1019);
    sender.setTag(2);
    screen->tapPressed(sender);
    advance(0.35);
    ASSERT_TRUE(std::dynamic_pointer_cast<NewCouponDetailViewController>(topOfShell()));
    EXPECT_EQ(std::dynamic_pointer_cast<NewCouponDetailViewController>(topOfShell())->couponId(), 3012);
    sender.setTag(3);
    screen->tapPressed(sender);
    advance(0.35);
    ASSERT_TRUE(std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell()));
    EXPECT_EQ(std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell())->productId(), 2031);

    // Tag 4 holds the type-7 ad, and tags 5 and -1 fall outside the five ads, so none of them may
    // push anything.
    const size_t depth = app->navigationController()->viewControllers().size();
    for (int tag : {4, 5, -1}) {
        sender.setTag(tag);
        screen->tapPressed(sender);
    }
    // One advance covers all three taps, since any push would still show in the stack depth.
    advance(0.35);
    EXPECT_EQ(app->navigationController()->viewControllers().size(), depth) << "type 7 and unknown tags";
}

TEST_F(HomeNavigationTest, TheLoginLinkAsksForALoginAndListensOnlyUntilItEnds) {
    auto screen = launchHome();
    waitForListAnswer(1);

    // Cancelled: nothing listens afterwards.
    driver().tap(By::text("登录查看"));
    advance(0.35);
    ASSERT_TRUE(presented()) << "the login screen";
    // Dismissed by hand before the notifications, so any later presentation can only come from a
    // listener that remained.
    app->window()->rootViewController()->dismissViewControllerAnimated(false);
    // Cancel is posted first, so the success posted after it must find no listener left.
    NotificationCenter::defaultCenter().postNotificationName("login_canceled");
    NotificationCenter::defaultCenter().postNotificationName("login_success");
    advance(0.35);
    EXPECT_FALSE(presented()) << "a later login does not run the action";

    // Succeeded: the action runs again, finds the login and stops listening.
    driver().tap(By::text("登录查看"));
    advance(0.35);
    ASSERT_TRUE(presented());
    app->window()->rootViewController()->dismissViewControllerAnimated(false);
    // With a login set, the action run again by the success notification finds it and presents
    // nothing.
    auto login = std::make_shared<LoginInfo>();
    login->customerId = 5021;
    app->setLoginInfo(login);
    NotificationCenter::defaultCenter().postNotificationName("login_success");
    advance(0.35);
    EXPECT_FALSE(presented());
    // The login is cleared and success posted again; a listener that remained would present the
    // login screen once more.
    app->setLoginInfo(nullptr);
    NotificationCenter::defaultCenter().postNotificationName("login_success");
    advance(0.35);
    EXPECT_FALSE(presented());

    // Logged in, the action opens nothing.
    app->setLoginInfo(login);
    // Called directly while logged in, the action must present nothing.
    screen->vipAction();
    advance(0.35);
    EXPECT_FALSE(presented());
}

TEST_F(HomeNavigationTest, TheOlderAreaMovesOnlyOnWindowsTallerThan480) {
    auto screen = launchHome();
    auto menu = screen->mScrollView->viewWithTag(2);
    auto ad = screen->mScrollView->viewWithTag(1);
    ASSERT_TRUE(menu && ad);
    // On the default tall window the cover flow sits at y 44 with height 250, so the scroll view
    // starts at 44 + 250 = 294 and fills the rest of the view.
    EXPECT_EQ(screen->flowBgImageView->frame(), (Rect{0, 44, 320, 250})) << "moved at the delayed start";
    EXPECT_EQ(screen->mScrollView->frame(), (Rect{0, 294, 320, screen->view()->frame().size.height - 294}));
    EXPECT_EQ(menu->frame().origin.y, 15);
    // The ad area sits its own height plus 20 down the scroll view.
    EXPECT_EQ(ad->frame().origin.y, ad->frame().size.height + 20);

    // With the window 480 high and the frames set to known values, the unchanged frames after
    // initSubviews show that the short-window path moves nothing.
    app->window()->setFrame(Rect{0, 0, 320, 480});
    screen->flowBgImageView->setFrame(Rect{0, 0, 320, 100});
    screen->mScrollView->setFrame(Rect{0, 100, 320, 200});
    menu->setFrame(Rect{0, 0, 320, 110});
    // A located city is set and isLocal cleared, so the rerun must set isLocal again.
    app->setLocatedCity(DataSource::sharedInstance()->getCityWithCityId("122003"));
    app->setIsLocal(false);
    screen->initSubviews();
    EXPECT_EQ(screen->flowBgImageView->frame(), (Rect{0, 0, 320, 100}));
    EXPECT_EQ(screen->mScrollView->frame(), (Rect{0, 100, 320, 200}));
    EXPECT_EQ(menu->frame().origin.y, 0);
    EXPECT_TRUE(app->isLocal()) << "the menu still follows the located city";
    // 95 is 5 above the bottom of the cover-flow background, which was set 100 high at y 0.
    EXPECT_EQ(screen->scoreBgView->frame().origin.y, 95) << "and the points line the cover-flow background";
}

TEST_F(HomeNavigationTest, TheOlderMenuDriftsItsColumnsLeftAndItsCaptionsWithThem) {
    auto screen = launchHome();
    // Lays the eight buttons out again before their frames are read.
    screen->resetMainBtn();
    const std::shared_ptr<Button> buttons[] = {screen->menuButtonOne,  screen->menuButtonTwo,
                                               screen->menuButtonThree, screen->menuButtonFour,
                                               screen->menuButtonFive, screen->menuButtonSix,
                                               screen->menuButtonSeven, screen->menuButtonEight};
    const std::shared_ptr<Label> labels[] = {screen->menuLabelOne,  screen->menuLabelTwo,  screen->menuLabelThree,
                                             screen->menuLabelFour, screen->menuLabelFive, screen->menuLabelSix,
                                             screen->menuLabelSeven, screen->menuLabelEight};
    // Columns step 4 to the left from x 10, with row one at y 25 and row two at y 15. For example,
    // index 4 is the first column of row two: its button is at 10, 15 and its caption origin at 4,
    // 62.
    const double columns[] = {10, 6, 2, -2};
    const double captionShift[] = {4, 0, -2, -6};
    for (size_t i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(buttons[i] && labels[i]);
        // i % 4 picks the column and i < 4 picks the row, and every button is 52 by 52.
        EXPECT_EQ(buttons[i]->frame(), (Rect{columns[i % 4], i < 4 ? 25.0 : 15.0, 52, 52}));
        // The captions start at x 0, y 60 in their columns.
        EXPECT_EQ(labels[i]->frame().origin, (Point{captionShift[i % 4], i < 4 ? 75.0 : 62.0}));
        EXPECT_EQ(labels[i]->font().pointSize, 10);
    }
}

TEST_F(HomeNavigationTest, TheOlderCoverFlowIsTheScreensAndShowsThePictureAdsByRemainder) {
    auto screen = launchHome();
    auto flow = screen->flowView;
    ASSERT_TRUE(flow);
    // This is the same frame as the background checked in the layout test on a tall window.
    EXPECT_EQ(flow->frame(), (Rect{0, 44, 320, 250})) << "with its background, on a tall window";
    ASSERT_TRUE(flow->placeholderImage());
    EXPECT_EQ(flow->placeholderImage()->name(), HomeViewController::kFlowPlaceholder);
    EXPECT_EQ(flow->realItemCount(), 0u) << "the screen never gives it pictures";
    // Selecting with no ads must not push, so the top of the shell stays the tab bar controller.
    screen->didSelectItemAtIndex(*flow, 3);
    advance(0.35);
    EXPECT_EQ(topOfShell(), app->tabbarController()) << "no ads, nothing opens";

    screen->adArray = *ADInfo::adListWithDic(
        {{"info",
          {{{"linktype", 1}, {"relationid", 1019}, {"imageurl", "http://img.quorvi.test/ad/1.png"}},
           {{"linktype", 3}, {"relationid", 2031}, {"imageurl", "http://img.quorvi.test/ad/2.png"}}}}});
    // Given a ring of twenty, it asks the screen for the pictures of the items on screen.
    flow->setVirtualItemCount(20);
    flow->setSelectedIndex(10);
    flow->setRealItemCount(2);
    // Items 8 to 12 show; each remainder is fetched once, by its first item.
    EXPECT_EQ(flow->itemViews().at(8)->imageURL(), "http://img.quorvi.test/ad/1.png");
    EXPECT_EQ(flow->itemViews().at(9)->imageURL(), "http://img.quorvi.test/ad/2.png");
    // Item 11 has remainder 1, so it opens the second ad, a type-3 link to deal 2031.
    screen->didSelectItemAtIndex(*flow, 11);
    advance(0.35);
    auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell());
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productId(), 2031);
}

}  // namespace
