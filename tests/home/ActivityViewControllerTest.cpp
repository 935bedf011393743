/*
 * Checks ActivityViewController against MerchantTest's fake server: each test registers a canned
 * answer for kAction, opens a fresh screen, and then inspects its cover flow, paged strip and page
 * control, or what a tap pushes onto the navigation stack. The cover flow repeats the real
 * advertisements as a long ring of virtual items, and an item's advertisement is its virtual index
 * modulo the real count. Screens opened inside one test are popped between cases so the next open
 * starts fresh.
 */
#include <gtest/gtest.h>

#include <optional>

#include "deals/GroupPurchaseDetailViewController.h"
#include "home/ActivityViewController.h"
#include "home/CoverFlowView.h"
#include "home/TagTapGestureRecognizer.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/ADInfo.h"
#include "model/LoginInfo.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/ScrollView.h"
#include "shell/BrowserViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

// sentSoFar counts how many kAction requests the current test has caused so far, so open() can be
// called repeatedly in one test and still wait for its own request.
class ActivityViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = ActivityViewController::kAction;

    // Builds one advertisement record: linktype picks what a tap opens, and relationid is the id
    // handed to that screen, e.g. linktype 1 with relationid 101 opens merchant 101.
    static Json ad(int id, int linkType, int relationId, const std::string& linkUrl = "") {
        return {{"id", id},
                {"relationid", relationId},
                {"type", 3},
                {"imageurl", ""},
                {"title", "活动" + std::to_string(id)},
                {"linkurl", linkUrl},
                {"linktype", linkType}};
    }
    // An answer of `count` advertisements, each linking to the merchant 100 + its index.
    static Json ads(int count) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(ad(i + 1, 1, 100 + i));
        // A count of 0 still yields a success answer with an empty info array.
        return {{"result", "1"}, {"info", info}};
    }
    // The answer is registered before the screen exists, so the request sent on show() already
    // gets it; settleAnswers then lets the screen process the reply.
    void open(const Json& answer) {
        server.answerJson(kAction, answer);
        screen = std::make_shared<ActivityViewController>();
        show(screen);
        ++sentSoFar;
        // A failing ASSERT here only returns from open(), so callers carry on with whatever screen
        // state exists.
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= sentSoFar; }));
        settleAnswers();
    }
    CoverFlowView& flow() { return *screen->flowView; }
    // A finger on the centred picture of the cover flow.
    void tapCentre() {
        // itemViews() is looked up by virtual index, and only items near the centre have views, so
        // this only works once the selection has been centred.
        auto item = flow().itemViews().at(flow().selectedIndex());
        driver->tap(item);
        // Gives the tap and any push animation time to finish before the stack is inspected.
        advance(0.5);
    }

    std::shared_ptr<ActivityViewController> screen;
    size_t sentSoFar = 0;
};

TEST_F(ActivityViewControllerTest, AsksForTheActivityAreaOfTheCityWithTheLoginOrEmpty) {
    open(ads(0));
    Json sent = lastParameters(kAction);
    EXPECT_EQ(sent["adarea"], "103");
    // With no login the field is sent as an empty string, not left out.
    EXPECT_EQ(sent["msisdn"], "");
    EXPECT_EQ(sent["citycode"], *delegate->area()->city()->cityCode());
    EXPECT_EQ(sent["imei"], Device::current().identifier());

    auto login = LoginInfo::initWithDic(Json{{"customerid", 7}});
    login->phonenum = "13800138000";
    delegate->setLoginInfo(login);
    // A second load after login must send a second request carrying the phone number.
    screen->loadAd();
    ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= 2; }));
    EXPECT_EQ(lastParameters(kAction)["msisdn"], "13800138000");
}

TEST_F(ActivityViewControllerTest, NoAdvertisementsLeaveTheCarouselEmpty) {
    // A missing info key, an empty array and a failed result with a non-array info must all leave
    // the carousel empty without an alert.
    const Json answers[] = {Json{{"result", "1"}}, ads(0), Json{{"result", "0"}, {"info", "none"}}};
    for (const auto& answer : answers) {
        open(answer);
        EXPECT_TRUE(screen->adArray.empty()) << answer.dump();
        EXPECT_EQ(flow().virtualItemCount(), 0u) << answer.dump();
        EXPECT_TRUE(flow().itemViews().empty()) << answer.dump();
        EXPECT_EQ(driver->screenText().find("alert"), std::string::npos);
        // Pops the screen before the next case; sentSoFar keeps counting across cases.
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(ActivityViewControllerTest, TheRingIsAMillionTurnsAndStartsHalfWayRoundAboveThreeAdvertisements) {
    struct Case {
        int count;
        size_t selected;
    };
    // For 4 ads the ring has 4,000,000 items and starts at 2,000,000, which is a multiple of 4 and
    // so centres the first ad; with 1 or 3 ads it starts at 0.
    const Case cases[] = {{1, 0}, {3, 0}, {4, 2000000}};
    for (const auto& c : cases) {
        open(ads(c.count));
        EXPECT_EQ(flow().realItemCount(), static_cast<size_t>(c.count));
        EXPECT_EQ(flow().virtualItemCount(), static_cast<size_t>(c.count) * 1000000);
        EXPECT_EQ(flow().selectedIndex(), c.selected) << c.count;
        // Only the items on screen have views.
        EXPECT_LE(flow().itemViews().size(), 5u);
        navigation->popViewControllerAnimated(false);
    }
}

TEST_F(ActivityViewControllerTest, TheCentredPictureOpensItsAdvertisementByRemainderAndAnotherOnlyTurnsTheRing) {
    open(ads(4));
    // 13 mod 4 = 1, so the centred item is the second ad, relationid 101.
    flow().setSelectedIndex(13);
    flow().centerOnSelectedItem(false);
    tapCentre();
    auto partner = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(partner) << "13 mod 4 is the second advertisement";
    EXPECT_EQ(partner->partnerId(), 101);
    navigation->popViewControllerAnimated(false);
    pump();

    // Item 14 sits beside the centre; tapping it selects it but pushes nothing.
    driver->tap(flow().itemViews().at(14));
    advance(0.5);
    EXPECT_EQ(flow().selectedIndex(), 14u);
    EXPECT_EQ(navigation->topViewController(), screen) << "a side picture only comes to the centre";
}

TEST_F(ActivityViewControllerTest, EachLinkTypeOpensItsScreenAndOthersNothing) {
    // Linktype 0 opens the browser on linkurl, 3 opens the group purchase relationid, while 4 and
    // -1 open nothing.
    Json info = Json::array({ad(1, 0, 0, ""), ad(2, 3, 55), ad(3, 4, 9), ad(4, -1, 9)});
    open({{"result", "1"}, {"info", info}});
    // 2,000,000 mod 4 = 0, so ring + k is ad k + 1.
    const size_t ring = 2000000;  // the first advertisement, centred

    flow().setSelectedIndex(ring);
    flow().centerOnSelectedItem(false);
    tapCentre();
    auto browser = std::dynamic_pointer_cast<BrowserViewController>(navigation->topViewController());
    ASSERT_TRUE(browser) << "an empty address still opens the browser";
    // value_or tells an unset address apart from an empty one; the browser must get an empty, set
    // address.
    EXPECT_EQ(browser->targetUrl.value_or("(none)"), "");
    navigation->popViewControllerAnimated(false);
    pump();

    flow().setSelectedIndex(ring + 1);
    flow().centerOnSelectedItem(false);
    tapCentre();
    auto deal = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productId(), 55);
    navigation->popViewControllerAnimated(false);
    pump();

    // ring + 2 has linktype 4 and ring + 3 has linktype -1; neither may push a screen.
    for (size_t other : {ring + 2, ring + 3}) {
        flow().setSelectedIndex(other);
        flow().centerOnSelectedItem(false);
        tapCentre();
        EXPECT_EQ(navigation->topViewController(), screen) << other;
    }
}

TEST_F(ActivityViewControllerTest, ThePictureOfAnItemIsThatOfItsAdvertisementByRemainderKeptOnce) {
    Json info = Json::array({ad(1, 1, 1), ad(2, 1, 2), ad(3, 1, 3)});
    for (int i = 0; i < 3; ++i) info[i]["imageurl"] = "http://img.quorvi.test/a" + std::to_string(i) + ".png";
    open({{"result", "1"}, {"info", info}});
    // With 3 ads, item 7 gives 7 mod 3 = 1 (a1) and item 5 gives 2 (a2); item 8 also gives 2, so
    // it keeps the placeholder and gets no URL of its own.
    flow().setSelectedIndex(7);
    flow().centerOnSelectedItem(false);
    pump();
    auto item = flow().itemViews().at(7);
    EXPECT_EQ(item->imageURL(), "http://img.quorvi.test/a1.png") << "7 mod 3 is the second advertisement";
    EXPECT_EQ(flow().itemViews().at(5)->imageURL(), "http://img.quorvi.test/a2.png");
    EXPECT_EQ(flow().itemViews().at(8)->imageURL(), "") << "same remainder: not fetched twice";
    EXPECT_EQ(flow().itemViews().at(8)->image(), flow().placeholderImage());
}

TEST_F(ActivityViewControllerTest, TheCarouselFitsTheScreenSizeAndTheStatusBar) {
    struct Case {
        const char* version;
        double height;
        Rect flow;
        double bar;
    };
    // Version 7.1 puts the flow and bar at 64, while 6.1 and 9.0 use 44; a 568 high screen gives a
    // 400 high flow and a 480 one gives 340.
    const Case cases[] = {{"7.1", 568, {0, 64, 320, 400}, 64},
                          {"6.1", 568, {0, 44, 320, 400}, 44},
                          {"6.1", 480, {0, 44, 320, 340}, 44},
                          {"9.0", 480, {0, 44, 320, 340}, 44}};
    for (const auto& c : cases) {
        Device::current().setSystemVersion(c.version);
        Device::current().setScreenSize(320, c.height);
        open(ads(0));
        EXPECT_EQ(flow().frame(), c.flow) << c.version << " " << c.height;
        EXPECT_EQ(screen->navBgView->frame().height(), c.bar) << c.version;
        navigation->popViewControllerAnimated(false);
    }
    // Resets the device so later tests see the default version and size.
    Device::current().reset();
}

TEST_F(ActivityViewControllerTest, TheStripShowsOnePageEachAndItsDotsFollowAndSteerIt) {
    open(ads(3));
    // Rebuilds the paged strip from the three loaded ads.
    screen->reloadAd();
    auto& strip = *screen->scrollView;
    const double width = strip.bounds().width();
    EXPECT_EQ(strip.contentSize().width, 3 * width);
    EXPECT_EQ(screen->pageControl->numberOfPages(), 3);

    // An offset of 1.6 widths must report page 2, so the page is the nearest one rather than the
    // floor; the delegate is called by hand here.
    strip.setContentOffset(Point{width * 1.6, 0});
    screen->scrollViewDidScroll(strip);
    EXPECT_EQ(screen->pageControl->currentPage(), 2);

    // Setting the dots to page 1 and firing their handler must scroll the strip to exactly one
    // width.
    screen->pageControl->setCurrentPage(1);
    screen->pageControlClicked(*screen->pageControl);
    advance(0.5);
    EXPECT_EQ(strip.contentOffset().x, width);

    // A tap tagged 2 names the third ad, whose relationid is 102.
    TagTapGestureRecognizer tap;
    tap.setTag(2);
    screen->tapPressed(tap);
    advance(0.5);
    auto partner = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(partner);
    EXPECT_EQ(partner->partnerId(), 102);
}

}  // namespace
