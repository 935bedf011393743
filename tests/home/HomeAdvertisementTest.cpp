/*
 * Drives the home screen's two advertisement areas against the test server. Area "102" fills the
 * four fixed picture slots in the header row, and area "104" fills a paged slider. launchWithAds
 * holds both requests until both have been sent, answers each one according to its adarea, and
 * then settles, so the header is built from known answers. Tests then read the
 * HomeBtnTableViewCell in row 0, check the cache files the screen writes, tap slots through the UI
 * driver to see which screen gets pushed, and advance the clock to watch the slider turn every
 * five seconds. The later tests cover the header leaving the screen, the shortcut buttons and the
 * cell's other slider helpers.
 */
#include <gtest/gtest.h>

#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/ProductTableViewController.h"
#include "home/CategoryViewController.h"
#include "home/HomeBtnTableViewCell.h"
#include "home/HomeTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/ADInfo.h"
#include "model/CategoryInfo.h"
#include "platform/foundation/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "salon/NewSelfserviceViewController.h"
#include "service/Area.h"
#include "service/CacheUtil.h"
#include "service/Deployment.h"
#include "shell/BrowserViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class HomeAdvertisementTest : public HomeTest {
  protected:
    // linkUrl defaults to "". Passing std::nullopt leaves the key out entirely, which the link
    // test uses to tell a missing address apart from an empty one.
    static Json ad(int id, int linkType, int relation, std::optional<std::string> linkUrl = "") {
        Json item = {{"id", id},
                     {"imageurl", "http://img.quorvi.test/ad/" + std::to_string(id) + ".png"},
                     {"linktype", linkType},
                     {"relationid", relation}};
        if (linkUrl) item["linkurl"] = *linkUrl;
        return item;
    }

    // Builds a successful answer of count ads with consecutive ids starting at first, each of link
    // type 3 with relationid 2000 + id. For example, ads(1, 2) gives ids 1 and 2 relating to 2001
    // and 2002.
    static Json ads(int first, int count) {
        Json items = Json::array();
        for (int i = 0; i < count; ++i) items.push_back(ad(first + i, 3, 2000 + first + i));
        return {{"result", "1"}, {"info", items}};
    }

    static std::string picture(int id) { return "http://img.quorvi.test/ad/" + std::to_string(id) + ".png"; }

    std::shared_ptr<HomeBtnTableViewCell> header(HomeViewController& screen) {
        // The header is section 0, row 0. The cast yields null when that row is not on screen,
        // which the off-screen test relies on.
        return std::dynamic_pointer_cast<HomeBtnTableViewCell>(screen.tableView()->cellForRowAtIndexPath({0, 0}));
    }

    // Launches with the advertisement requests held and answers each area as given.
    std::shared_ptr<HomeViewController> launchWithAds(const Json& pictureAds, const Json& sliderAds) {
        // Holding the action keeps answers back until both requests exist, so neither area is
        // painted before the other has been answered.
        server.hold(HomeViewController::kAdAction);
        auto screen = launchHome();
        // The loop is pumped until both requests have arrived. EXPECT rather than ASSERT lets the
        // helper still answer and return the screen.
        EXPECT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kAdAction).size() == 2; }));
        for (const auto& request : server.requests(HomeViewController::kAdAction)) {
            // The adarea field is the only thing that tells the two requests apart; "102" gets the
            // picture answer and anything else gets the slider answer.
            const bool pictures = request.reqJson->at("adarea") == "102";
            server.respondJson(request.index, pictures ? pictureAds : sliderAds);
        }
        settle();
        return screen;
    }

    std::shared_ptr<ViewController> topOfShell() const { return app->navigationController()->topViewController(); }

    // Reads the address recorded in each of the four slots, in order. An empty string marks a slot
    // without an ad.
    static std::vector<std::string> slotPictures(const HomeBtnTableViewCell& cell) {
        std::vector<std::string> shown;
        for (const auto& slot : {cell.adImage1, cell.adImage2, cell.adImage3, cell.adImage4})
            shown.push_back(slot->imageURL());
        return shown;
    }
};

TEST_F(HomeAdvertisementTest, BothKindsAreAskedOnceForTheCityAndFillTheHeader) {
    auto screen = launchWithAds(ads(1, 5), ads(11, 3));

    auto sent = server.requests(HomeViewController::kAdAction);
    ASSERT_EQ(sent.size(), 2u);
    // Both are in flight at once, so they may reach the server in either order; the log keeps
    // the order they were sent in.
    std::vector<std::string> areas;
    // The server's arrival order is not reliable with both requests in flight. So the log is
    // scanned for the action and each adarea fragment in the order the lines were written.
    for (const std::string& line : log->lines()) {
        if (line.find("action = GetNewADList;") == std::string::npos) continue;
        for (const char* area : {"102", "104"}) {
            if (line.find(std::string("\"adarea\":\"") + area + "\"") != std::string::npos) areas.push_back(area);
        }
    }
    EXPECT_EQ(areas, (std::vector<std::string>{"102", "104"})) << "the picture ads first";
    for (const auto& request : sent) {
        // Every request carries the device identifier, an empty msisdn and the chosen city's code.
        EXPECT_EQ(request.reqJson->at("imei"), Device::current().identifier());
        EXPECT_EQ(request.reqJson->at("msisdn"), "");
        EXPECT_EQ(request.reqJson->at("citycode"), "00122001");
    }

    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->adsArray().size(), 5u);
    // Five ads arrive but only four slots exist. The fifth is kept in adsArray only.
    EXPECT_EQ(slotPictures(*cell), (std::vector<std::string>{picture(1), picture(2), picture(3), picture(4)}))
        << "the first four of five";
    EXPECT_EQ(cell->imageAds(), (std::vector<std::string>{picture(11), picture(12), picture(13)}));
    ASSERT_EQ(cell->picAdScrollView->subviews().size(), 3u);
    // Three pages of 320 points give a content width of 960, and page i sits at x = 320 × i.
    EXPECT_EQ(cell->picAdScrollView->contentSize().width, 960);
    EXPECT_EQ(cell->pageControl->numberOfPages(), 3);
    auto page = std::dynamic_pointer_cast<ImageView>(cell->picAdScrollView->subviews()[1]);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->frame().origin.x, 320);
    EXPECT_EQ(page->imageURL(), picture(12));
    ASSERT_TRUE(page->image());
    EXPECT_EQ(page->image()->name(), HomeBtnTableViewCell::kPlaceholderPicture) << "until the picture arrives";

    // Each answer is cached verbatim under its own file.
    EXPECT_EQ(CacheUtil::readCacheOfType(HomeViewController::kAdCacheFile), ads(1, 5));
    EXPECT_EQ(CacheUtil::readCacheOfType(HomeViewController::kRollAdCacheFile), ads(11, 3));

    // A later city does not ask again.
    auto picker = app->area()->city();
    // Choosing a city afterwards sends no new advertisement request; the two requests at launch
    // stay the only ones.
    screen->citySwitchViewControllerDidSelectCity(picker);
    advance(1);
    EXPECT_EQ(server.requests(HomeViewController::kAdAction).size(), 2u);
}

TEST_F(HomeAdvertisementTest, AnAnswerWithoutAdsShowsTheLastOnesThatCame) {
    // A plain-text 500 answer. The same value is reused below as the network-failure case.
    const HarnessAnswer down{500, "text/plain", "down", {}, std::nullopt};
    server.answer(HomeViewController::kAdAction, down);
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kAdAction).size() == 2; }));
    settle();
    EXPECT_TRUE(screen->adArray.empty()) << "first start without network";
    EXPECT_TRUE(screen->rollAdArray.empty());
    EXPECT_FALSE(CacheUtil::readCacheOfType(HomeViewController::kAdCacheFile));
    EXPECT_FALSE(CacheUtil::readCacheOfType(HomeViewController::kRollAdCacheFile));

    struct Case {
        const char* what;
        std::optional<Json> cached;
        HarnessAnswer answer;
        size_t shown;
    };
    // cached is what both cache files hold beforehand, and shown is the count expected in both
    // arrays and in the slider afterwards. In the failure case, 3 are shown because the previous
    // case's three ads are still on screen; the one cached ad is not read.
    const std::vector<Case> cases = {
        {"an empty answer after earlier ads", ads(1, 2),
         HarnessAnswer::json({{"result", "1"}, {"info", Json::array()}}), 2},
        {"a refusal after earlier ads", ads(1, 3), HarnessAnswer::json({{"result", "0"}, {"notice", "无"}}), 3},
        {"a network failure leaves what is shown", ads(1, 1), down, 3},
        {"an empty answer without a cache", std::nullopt,
         HarnessAnswer::json({{"result", "1"}, {"info", Json::array()}}), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both caches are cleared every round so that no case sees another case's cache.
        CacheUtil::clearCacheOfType(HomeViewController::kAdCacheFile);
        CacheUtil::clearCacheOfType(HomeViewController::kRollAdCacheFile);
        if (c.cached) {
            CacheUtil::writeCache(*c.cached, HomeViewController::kAdCacheFile);
            CacheUtil::writeCache(*c.cached, HomeViewController::kRollAdCacheFile);
        }
        server.answer(HomeViewController::kAdAction, c.answer);
        const size_t sent = server.requests(HomeViewController::kAdAction).size();
        // loadAd and loadRollAd each send one request, which is why the wait is for sent + 2.
        screen->loadAd();
        screen->loadRollAd();
        ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kAdAction).size() == sent + 2; }));
        settle();
        auto cell = header(*screen);
        ASSERT_TRUE(cell);
        EXPECT_EQ(screen->adArray.size(), c.shown);
        EXPECT_EQ(screen->rollAdArray.size(), c.shown);
        EXPECT_EQ(cell->picAdScrollView->subviews().size(), c.shown);
        if (c.shown) {
            EXPECT_EQ(cell->adImage1->imageURL(), picture(1));
        }
        // readCacheOfType returns an optional, so comparing it with c.cached also checks that
        // nothing was written in the case without a cache.
        EXPECT_EQ(CacheUtil::readCacheOfType(HomeViewController::kAdCacheFile), c.cached)
            << "an answer without ads writes nothing";
    }
}

TEST_F(HomeAdvertisementTest, APictureAdOpensItsTargetByLinkType) {
    auto screen = launchWithAds(ads(1, 1), ads(11, 1));
    auto cell = header(*screen);
    ASSERT_TRUE(cell);

    struct Case {
        Json ad;
        std::string opens;  // class name, empty for nothing
        int id;
        std::string address;
    };
    // Both an empty link address and a missing one fall back to the deployment's mobile site.
    const std::string site(deployment::kMobileSiteUrl);
    // Link types 0 to 3 open a web page, a partner, a coupon and a deal respectively, the last
    // three by relationid. Types 4 and -1 push nothing.
    const std::vector<Case> cases = {
        {ad(1, 0, 0, "http://m.quorvi.test/topic/travel"), "BrowserViewController", 0,
         "http://m.quorvi.test/topic/travel"},
        {ad(2, 0, 0, ""), "BrowserViewController", 0, site},
        {ad(3, 0, 0, std::nullopt), "BrowserViewController", 0, site},
        {ad(4, 1, 1019), "PartnerDetailsViewController", 1019, ""},
        {ad(5, 2, 3012), "NewCouponDetailViewController", 3012, ""},
        {ad(6, 3, 2031), "GroupPurchaseDetailViewController", 2031, ""},
        {ad(7, 4, 2031), "", 0, ""},
        {ad(8, -1, 2031), "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ad.dump());
        // The single ad is wrapped in an info list, parsed, and handed straight to the cell
        // without going through the server.
        auto records = *ADInfo::adListWithDic({{"info", {c.ad}}});
        cell->setAdsArray(records);
        const size_t depth = app->navigationController()->viewControllers().size();
        // The tap goes through the outlet name, and 0.35 s lets the push animation finish before
        // the stack is counted.
        driver().tap(By::outlet("HomeBtnTableViewCell.adImage1"));
        advance(0.35);
        if (c.opens.empty()) {
            EXPECT_EQ(app->navigationController()->viewControllers().size(), depth);
            continue;
        }
        EXPECT_EQ(app->navigationController()->viewControllers().size(), depth + 1)
            << "one screen per tap, however often the slots were laid out";
        auto top = topOfShell();
        ASSERT_EQ(top->className(), c.opens);
        if (auto browser = std::dynamic_pointer_cast<BrowserViewController>(top)) {
            EXPECT_EQ(browser->targetUrl, c.address);
            EXPECT_EQ(records[0]->linkUrl, c.address) << "the record keeps the address it opened";
        } else if (auto partner = std::dynamic_pointer_cast<PartnerDetailsViewController>(top)) {
            EXPECT_EQ(partner->partnerId(), c.id);
        } else if (auto coupon = std::dynamic_pointer_cast<NewCouponDetailViewController>(top)) {
            EXPECT_EQ(coupon->couponId(), c.id);
        } else if (auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(top)) {
            EXPECT_EQ(deal->productId(), c.id);
        }
        // Popping without animation brings the stack back to depth before the next case.
        app->navigationController()->popViewControllerAnimated(false);
    }
}

TEST_F(HomeAdvertisementTest, SlotsBeyondTheAdsShowNothingAndOpenNothing) {
    auto screen = launchWithAds(ads(1, 2), ads(11, 1));
    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    EXPECT_EQ(slotPictures(*cell), (std::vector<std::string>{picture(1), picture(2), "", ""}));
    for (const auto& slot : {cell->adImage1, cell->adImage2, cell->adImage3, cell->adImage4}) {
        // All four slots stay interactive with a 6-point corner radius whatever they hold. Still,
        // a slot without an ad gets no gesture recognizer, so tapping it does nothing.
        EXPECT_TRUE(slot->isUserInteractionEnabled());
        EXPECT_EQ(slot->cornerRadius(), 6);
    }
    EXPECT_EQ(cell->adImage3->gestureRecognizers().size(), 0u);

    const size_t depth = app->navigationController()->viewControllers().size();
    driver().tap(By::outlet("HomeBtnTableViewCell.adImage3"));
    driver().tap(By::outlet("HomeBtnTableViewCell.adImage4"));
    advance(0.35);
    EXPECT_EQ(app->navigationController()->viewControllers().size(), depth);
    driver().tap(By::outlet("HomeBtnTableViewCell.adImage2"));
    advance(0.35);
    auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(topOfShell());
    ASSERT_TRUE(deal);
    // The second slot holds ad id 2, whose relationid is 2002.
    EXPECT_EQ(deal->productId(), 2002);

    // An empty list later leaves the slots as they were.
    cell->setAdsArray({});
    // The slots keep their earlier pictures even though adsArray is now empty.
    EXPECT_EQ(cell->adImage1->imageURL(), picture(1));
    EXPECT_EQ(cell->adsArray().size(), 0u);
}

TEST_F(HomeAdvertisementTest, TheSliderTurnsEveryFiveSecondsAndFollowsSwipes) {
    auto screen = launchWithAds(ads(1, 1), ads(11, 3));
    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    auto offset = [&] { return cell->picAdScrollView->contentOffset().x; };

    std::vector<double> offsets;
    std::vector<int> dots;
    // Five ticks of 5 s each: the first lands on page 0, and after the third page the slider wraps
    // back to 0.
    for (int tick = 0; tick < 5; ++tick) {
        advance(5.0);
        offsets.push_back(offset());
        dots.push_back(cell->pageControl->currentPage());
    }
    EXPECT_EQ(offsets, (std::vector<double>{0, 320, 640, 0, 320}));
    EXPECT_EQ(dots, (std::vector<int>{0, 1, 2, 0, 1}));

    // Laid out again with four pictures, a swipe to page 2: the next tick stays, the one after moves.
    screen->rollAdArray = *ADInfo::adListWithDic(ads(11, 4));
    screen->initRollAd(screen->rollAdArray);
    cell = header(*screen);
    ASSERT_EQ(cell->picAdScrollView->subviews().size(), 4u);
    // swipePages(1) moves one page. After 0.3 s the cell's index and the page dots follow the
    // swipe to 2.
    ASSERT_TRUE(cell->picAdScrollView->swipePages(1));  // from page 1 to page 2
    advance(0.3);
    EXPECT_EQ(cell->sliderIndex(), 2);
    EXPECT_EQ(cell->pageControl->currentPage(), 2);
    // The first tick after the swipe stays on page 2 (640); the next one moves to page 3 (960).
    advance(5.0);
    EXPECT_EQ(offset(), 640);
    advance(5.0);
    EXPECT_EQ(offset(), 960);

    // Fewer pictures than the index: the next turn starts over.
    cell->configPicAdScrollViewWithData({picture(11), picture(12)});
    EXPECT_EQ(cell->pageControl->numberOfPages(), 2);
    // The index is past the two pages, so the turn wraps to offset 0 and leaves the index at 1,
    // the next page to show.
    cell->pageTurn();
    EXPECT_EQ(offset(), 0);
    EXPECT_EQ(cell->sliderIndex(), 1);
}

TEST_F(HomeAdvertisementTest, WhileTheHeaderIsOffScreenTicksStopAndPictureAdsWaitForItsReturn) {
    // Ten rows give the table enough height to scroll the header away.
    server.answerJson(HomeViewController::kListAction, page(1, 10, false));
    auto screen = launchHome();
    ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kAdAction).size() == 2; }));
    waitForListAnswer(1);
    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    cell->configPicAdScrollViewWithData({picture(11), picture(12), picture(13)});

    // Scrolling 600 points down takes the header out of the visible rows. The test keeps its own
    // pointer to the old cell.
    screen->tableView()->setContentOffset(Point{0, 600});
    ASSERT_FALSE(screen->tableView()->cellForRowAtIndexPath({0, 0}));
    const int index = cell->sliderIndex();
    // Ten seconds is two tick periods, yet the index does not move while the header is off screen.
    advance(10.0);
    EXPECT_EQ(cell->sliderIndex(), index);

    server.answerJson(HomeViewController::kAdAction, ads(1, 4));
    screen->loadAd();
    ASSERT_TRUE(pumpUntil([&] { return screen->adArray.size() == 4; }));
    EXPECT_TRUE(cell->adsArray().empty()) << "the row was not on screen when they came";

    // Scrolling back builds the header again from the screen's adArray.
    screen->tableView()->setContentOffset(Point{0, 0});
    auto rebuilt = header(*screen);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->adsArray().size(), 4u) << "the screen keeps them for the row";
}

TEST_F(HomeAdvertisementTest, ShortcutButtonsOpenTheirPresetLists) {
    auto screen = launchHome();
    waitForListAnswer(1);
    struct Case {
        std::string button;
        std::string category;
        std::string categoryName;
        std::optional<std::string> sub;
        std::optional<std::string> subName;
    };
    // Each button opens a ProductTableViewController with a preset category and, in some cases, a
    // preset subcategory. The expected names can differ from the button titles.
    const std::vector<Case> cases = {
        {"美食", "1", "美食", std::nullopt, std::nullopt},
        {"休闲娱乐", "2", "休闲娱乐", "0", "休闲娱乐"},
        {"旅游", "6", "旅游", "0", "全部旅游"},
        {"酒店", "4", "酒店", "65", "住宿"},
        {"购物", "5", "购物", std::nullopt, std::nullopt},
        {"美容美发", "3", "全部美容美发", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        driver().tap(By::text(c.button).ofClass("Button"));
        advance(0.35);
        auto list = std::dynamic_pointer_cast<ProductTableViewController>(topOfShell());
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->category());
        EXPECT_EQ(list->category()->categoryId, c.category);
        EXPECT_EQ(list->category()->name, c.categoryName);
        // A preset category always leaves the category selection at -1. The subcategory index is
        // -1 when one is preset and 0 when there is none.
        EXPECT_EQ(list->categorySelectIndex(), -1);
        if (c.sub) {
            ASSERT_TRUE(list->subCategory());
            EXPECT_EQ(list->subCategory()->categoryId, c.sub);
            EXPECT_EQ(list->subCategory()->name, c.subName);
            EXPECT_EQ(list->subCategorySelectIndex(), -1);
        } else {
            EXPECT_FALSE(list->subCategory());
            EXPECT_EQ(list->subCategorySelectIndex(), 0);
        }
        app->navigationController()->popViewControllerAnimated(false);
    }

    // These two buttons open the self-service screen and the category screen instead of a product
    // list.
    driver().tap(By::text("美发预约").ofClass("Button"));
    advance(0.35);
    EXPECT_TRUE(std::dynamic_pointer_cast<NewSelfserviceViewController>(topOfShell()));
    app->navigationController()->popViewControllerAnimated(false);
    driver().tap(By::text("全部分类").ofClass("Button"));
    advance(0.35);
    EXPECT_TRUE(std::dynamic_pointer_cast<CategoryViewController>(topOfShell()));
}

TEST_F(HomeAdvertisementTest, TheOlderSliderHelpersTurnOn310PointPagesAndBuildButtons) {
    auto screen = launchHome();
    waitForListAnswer(1);
    auto cell = header(*screen);
    ASSERT_TRUE(cell);
    cell->configPicAdScrollViewWithData({picture(11), picture(12), picture(13)});
    // autoScroll steps 310 points per call and wraps after the third page, so the page dots equal
    // offset / 310.
    for (const double x : {0.0, 310.0, 620.0, 0.0}) {
        SCOPED_TRACE(x);
        cell->autoScroll();
        EXPECT_EQ(cell->picAdScrollView->contentOffset().x, x);
        EXPECT_EQ(cell->pageControl->currentPage(), static_cast<int>(x / 310));
    }

    cell->configPicAdScrollViewWithData({picture(11), picture(12)});
    // buildAdSliderView replaces the pictures with buttons tagged by their index. They are laid
    // out as 310×150 frames side by side, without images, with a content size of 620 by 0, and the
    // dots are reset to page 0.
    cell->buildAdSliderView();
    const auto pages = cell->picAdScrollView->subviews();
    ASSERT_EQ(pages.size(), 2u) << "buttons in place of the pictures";
    for (size_t i = 0; i < pages.size(); ++i) {
        auto button = std::dynamic_pointer_cast<Button>(pages[i]);
        ASSERT_TRUE(button);
        EXPECT_EQ(button->frame(), (Rect{310.0 * static_cast<double>(i), 0, 310, 150}));
        EXPECT_EQ(button->tag(), static_cast<int>(i));
        EXPECT_FALSE(button->currentImage());
    }
    EXPECT_EQ(cell->picAdScrollView->contentSize(), (Size{620, 0}));
    EXPECT_EQ(cell->pageControl->numberOfPages(), 2);
    EXPECT_EQ(cell->pageControl->currentPage(), 0);

    // configcellWithDefaultImage adds a 320×435 image view directly on the cell, carrying the
    // given address.
    cell->configcellWithDefaultImage(picture(20));
    ASSERT_TRUE(cell->image);
    EXPECT_EQ(cell->image->superview(), cell);
    EXPECT_EQ(cell->image->frame(), (Rect{0, 0, 320, 435}));
    EXPECT_EQ(cell->image->imageURL(), picture(20));

    // A cell created in code rather than from the layout gets the same selected background colour.
    auto plain = std::make_shared<HomeBtnTableViewCell>(TableViewCellStyle::Default, HomeBtnTableViewCell::kIdentifier);
    ASSERT_TRUE(plain->selectedBackgroundView());
    EXPECT_EQ(plain->selectedBackgroundView()->backgroundColor(), Color::rgb255(235, 226, 212));
}

TEST_F(HomeAdvertisementTest, TheHeadersFurtherStripMovesHalfAPageOnAndBackToTheStart) {
    auto screen = launchHome();
    waitForListAnswer(1);
    auto strip = header(*screen)->adScrollView;
    strip->setContentSize(Size{640, 0});
    // From 0 the strip moves half a 320-point page, to 160, and from 320 to 480. Just past 320 (at
    // 321) it returns to 0.
    for (const auto& [from, to] : std::vector<std::pair<double, double>>{{0, 160}, {320, 480}, {321, 0}}) {
        SCOPED_TRACE(from);
        strip->setContentOffset(Point{from, 0});
        screen->autoScrollView();
        // Advancing by the animation duration makes the offset read here the final one.
        advance(HomeViewController::kAutoScrollDuration);
        EXPECT_EQ(strip->contentOffset().x, to);
    }
}

}  // namespace
