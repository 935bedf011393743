/*
 * Drives the partner map controller against a scripted server and a clock the tests advance. Two
 * helpers build the screen: openList fills it in list mode with partner rows already held, and
 * openSingle gives it one merchant detail, each then showing it. waitForPage waits for the n-th
 * request of the map action, then for the progress overlay to leave, then for half a second more.
 * The tests cover ten-row paging from held rows and from the server, failure toasts, a pin's
 * bubble, pin kinds by category, the distance badge text, the route to a single merchant across
 * leaving and returning, and the title bar height by system version.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "aroundme/PartnerMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "aroundme/TTBubbleView.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/PartnerDetail.h"
#include "model/PartnerInfo.h"
#include "platform/kits/LocationController.h"
#include "platform/kits/MapAnnotationView.h"
#include "platform/kits/MapRouteSearch.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

using namespace platform;
using namespace quorvi;

namespace {

// Builds one row through the model's own dictionary parser. When both coordinates are left at
// zero, each id gets its own point, offset 0.001 degree per id from 34.70, 113.60. For example, id
// 3 sits at 34.703, 113.603, so no two pins coincide.
std::shared_ptr<PartnerInfo> partnerMapRow(int id, double latitude = 0, double longitude = 0) {
    return PartnerInfo::initWithDic(Json{{"partnerid", std::to_string(id)},
                                         {"partnername", "商户" + std::to_string(id)},
                                         {"address", "花园路" + std::to_string(id) + "号"},
                                         {"category", "1"},
                                         {"latitude", latitude == 0 && longitude == 0 ? 34.70 + id * 0.001 : latitude},
                                         {"longitude", latitude == 0 && longitude == 0 ? 113.60 + id * 0.001 : longitude},
                                         {"PartnerScore", {{"avgprice", 35.5}, {"goodcommentnum", 80}}}});
}

// Builds an accepted answer (result "1") of `count` partners numbered from `first`, placed like
// the rows above, with `hasmore` as given.
Json partnerMapPage(int first, int count, bool hasMore) {
    Json info = Json::array();
    for (int i = 0; i < count; ++i) {
        const int id = first + i;
        info.push_back({{"partnerid", std::to_string(id)}, {"partnername", "商户" + std::to_string(id)},
                        {"latitude", 34.70 + id * 0.001}, {"longitude", 113.60 + id * 0.001}});
    }
    return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
}

class PartnerMapViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = PartnerMapViewController::kAction;

    // List mode with `rows` partners already held, so the pages they cover need no request.
    // `hasMore` says whether pages past them may be asked for, and `params` are the opener's keys,
    // which travel with each such request.
    void openList(int rows, bool hasMore, const Json& params = Json::object()) {
        map = std::make_shared<PartnerMapViewController>();
        map->listMode = true;
        for (int i = 1; i <= rows; ++i) map->partners.emplace_back(partnerMapRow(i));
        map->hasMore = hasMore;
        map->params = params;
        show(map);
    }
    // Opens the single-merchant view: one PartnerDetail without list mode. The tests show that
    // this view brings a distance badge and a route search instead of pages.
    void openSingle(double latitude, double longitude) {
        auto store = std::make_shared<PartnerDetail>();
        store->partnerId = "1001";
        store->partnerName = "蜀香源";
        store->latitude = latitude;
        store->longitude = longitude;
        map = std::make_shared<PartnerMapViewController>();
        map->partners = {store};
        show(map);
    }
    // The count n covers every request of the action since the test began, not one page. A missing
    // overlay counts as gone.
    void waitForPage(size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= n; }));
        ASSERT_TRUE(pumpUntil([&] { return !map->hud() || !map->hud()->superview(); }));
        advance(0.5);
    }
    // Matches titles exactly. The own-position pin counts like any other.
    size_t pinsTitled(const std::string& title) const {
        size_t n = 0;
        for (const auto& a : map->mapView->annotations()) n += a->title() == title;
        return n;
    }
    // A view counts as shown only when it is in a hierarchy and not hidden, so a detached button
    // reads as not shown.
    bool shown(const std::shared_ptr<View>& view) const { return view->superview() && !view->isHidden(); }

    std::shared_ptr<PartnerMapViewController> map;
};

// There are fifteen held rows and nothing more. The label reads 1-10, then 11-15 after next. The
// map holds the page's pins plus exactly one own-position pin on every page, and no request is
// made because every row is already held.
TEST_F(PartnerMapViewControllerTest, HeldRowsArePagedTenAtATimeWithoutARequest) {
    openList(15, false);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_EQ(map->annotations.size(), 10u);
    EXPECT_EQ(map->mapView->annotations().size(), 11u) << "and the user's own position";
    EXPECT_EQ(pinsTitled("我的位置"), 1u);
    EXPECT_FALSE(shown(map->previousButton));
    EXPECT_TRUE(shown(map->nextButton));

    driver->tap(map->nextButton);
    EXPECT_EQ(map->currentPage, 2);
    EXPECT_EQ(map->pageLabel->text(), "第11-15家");
    EXPECT_EQ(map->annotations.size(), 5u);
    EXPECT_EQ(pinsTitled("我的位置"), 1u) << "one own position whatever the page";
    EXPECT_EQ(map->mapView->annotations().size(), 6u);
    EXPECT_TRUE(shown(map->previousButton));
    EXPECT_FALSE(shown(map->nextButton));
    EXPECT_EQ(requestCount(kAction), 0u);

    driver->tap(map->previousButton);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_EQ(pinsTitled("我的位置"), 1u);
}

// With no held rows and more claimed, showing the screen asks for page 1 itself. The controller
// adds camel-case pageIndex and pageSize 10 next to the opener's keys, so the opener's lower-case
// pagesize 20 stays as a separate key.
TEST_F(PartnerMapViewControllerTest, PagesPastTheHeldRowsAreAskedTenAtATimeWithTheOpenersParameters) {
    server.answerJson(kAction, partnerMapPage(1, 10, true));
    openList(0, true, Json{{"category", "1"}, {"pagesize", "20"}});
    waitForPage(1);
    auto first = lastParameters(kAction);
    EXPECT_EQ(first.value("pageIndex", ""), "1");
    EXPECT_EQ(first.value("pageSize", ""), "10");
    EXPECT_EQ(first.value("category", ""), "1");
    EXPECT_EQ(first.value("pagesize", ""), "20") << "the opener's own keys travel unchanged";
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_TRUE(shown(map->nextButton));

    // An accepted page that adds nobody is the last, whatever its "hasmore".
    server.answerJson(kAction, Json{{"result", "1"}, {"hasmore", true}, {"info", Json::array()}});
    driver->tap(map->nextButton);
    waitForPage(2);
    EXPECT_EQ(lastParameters(kAction).value("pageIndex", ""), "2");
    EXPECT_FALSE(map->hasMore);
    // The empty page is never shown. The current page stays 1 and hasMore drops to false, so the
    // next tap asks nothing and the request count stays at two.
    EXPECT_EQ(map->currentPage, 1);
    driver->tap(map->nextButton);
    pump();
    EXPECT_EQ(requestCount(kAction), 2u) << "no endless asking";
}

// A refusal (result "0") and a server error each give their own toast. Each leaves the page, its
// label and hasMore as they were, so next can be tapped again.
TEST_F(PartnerMapViewControllerTest, ARefusedOrFailedPageKeepsThePageOnShow) {
    openList(10, true);
    server.answerJson(kAction, Json{{"result", "0"}});
    driver->tap(map->nextButton);
    waitForPage(1);
    EXPECT_NE(driver->screenText().find("toast \"加载失败，请检查网络稍后重试\""), std::string::npos);
    EXPECT_EQ(map->currentPage, 1);
    EXPECT_TRUE(map->hasMore);
    advance(3);

    // A 500 status with a plain-text body makes the request fail at the network level rather than
    // be refused.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "busy", {}, std::nullopt});
    driver->tap(map->nextButton);
    waitForPage(2);
    EXPECT_NE(driver->screenText().find("toast \"网络出错，请检查网络设置稍后重试\""), std::string::npos);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
}

// Tapping the pin titled with the second merchant's name opens its bubble. Row [0, 1] of the
// bubble shows the address and the average price with two decimals, so 35.5 reads 35.50. Choosing
// row [0, 0] pushes the detail screen for partner 2 even though the detail request is refused.
TEST_F(PartnerMapViewControllerTest, APinsBubbleShowsTheMerchantAndOpensItsDetail) {
    openList(3, false);
    driver->tap(By::text("商户2").ofClass("MapAnnotationView"));
    auto bubble = driver->find<TTBubbleView>(By::className("TTBubbleView"));
    EXPECT_NE(driver->screenText().find("row [0, 1] \"花园路2号\" | \"人均: 35.50元\""), std::string::npos)
        << driver->screenText();
    server.answerJson("GetPartnerDetail", Json{{"result", "0"}});
    driver->chooseRow(By::className("TableView").at(0), IndexPath{0, 0});
    advance(0.5);
    auto detail = driver->topScreen<PartnerDetailsViewController>();
    EXPECT_EQ(detail->partnerId(), 2);
    (void)bubble;
}

TEST_F(PartnerMapViewControllerTest, PinKindsFollowTheCategory) {
    struct Case {
        const char* category;
        const char* sub;
        int pin;
    };
    // pinTypeForCategory maps a category and sub-category pair to a pin kind. Sub-category 33
    // gives different kinds under categories 2 and 5, so the category is read first.
    for (const Case& c : {Case{"1", "5", 13}, Case{"2", "1", 12}, Case{"2", "33", 18}, Case{"5", "33", 11}}) {
        SCOPED_TRACE(std::string(c.category) + "/" + c.sub);
        EXPECT_EQ(PartnerMapViewController::pinTypeForCategory(c.category, c.sub), c.pin);
    }
}

TEST_F(PartnerMapViewControllerTest, TheDistanceBadgeReadsMetresOrKilometres) {
    // Metres per degree of latitude on a sphere of radius 6378137 m: 6378137 × π / 180 ≈
    // 111319.49. So 850.7 m moves the second point about 0.00764 degree due north.
    const double metresPerDegree = 6378137.0 * M_PI / 180.0;
    struct Case {
        double metres;
        const char* text;
    };
    // 850.7 m reads 850m, not 851m. 1000 m still reads in metres, 1234 reads 1.2km with one
    // decimal, and 2000 reads 2km with no trailing .0. 10000 reads 10km while 10000.5 reads >10km,
    // and zero distance gives an empty text.
    for (const Case& c : {Case{850.7, "850m"}, Case{1000, "1000m"}, Case{1234, "1.2km"}, Case{2000, "2km"},
                          Case{10000, "10km"}, Case{10000.5, ">10km"}, Case{0, ""}}) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(PartnerMapViewController::distanceFromCoor({30.0, 114.0}, {30.0 + c.metres / metresPerDegree, 114.0}),
                  c.text);
    }
    // An endpoint at 0, 0 gives an empty text rather than a distance measured from there.
    EXPECT_EQ(PartnerMapViewController::distanceFromCoor({0, 0}, {30, 114}), "");
}

// The merchant's distance from the user's position works out at 1.4 km here.
TEST_F(PartnerMapViewControllerTest, OneMerchantIsShownWithItsDistanceAndTheRouteOnceWhateverTheAppearances) {
    // The user at the default position; the merchant north-east of it.
    openSingle(39.9174, 116.3842);
    advance(0.5);
    ASSERT_TRUE(map->distanceBadge);
    EXPECT_NE(driver->screenText().find("距我:1.4km"), std::string::npos) << driver->screenText();
    // The badge's picture stretches between its caps.
    auto badge = map->distanceBadge->image();
    ASSERT_TRUE(badge);
    EXPECT_EQ(badge->name(), "map_distance_bg.png");
    EXPECT_EQ(badge->leftCapWidth(), 10);
    EXPECT_EQ(badge->topCapHeight(), 10);
    EXPECT_FALSE(map->pageView->superview()) << "one merchant has no pages";
    // The route answers later, so the destination pin is waited for rather than checked at once.
    ASSERT_TRUE(pumpUntil([&] { return pinsTitled("目的地") == 1; }));
    EXPECT_EQ(pinsTitled("我的位置"), 1u);
    EXPECT_EQ(map->mapView->overlays().size(), 1u);
    EXPECT_EQ(MapRouteSearch::startedSearches().size(), 1u);

    // Pushing another screen and popping back makes the map disappear and reappear. Because the
    // route was already answered, no second search starts.
    show(std::make_shared<BaseViewController>());
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    pump();
    EXPECT_EQ(MapRouteSearch::startedSearches().size(), 1u) << "coming back does not draw it again";
    EXPECT_EQ(pinsTitled("目的地"), 1u);
}

TEST_F(PartnerMapViewControllerTest, ARouteThatFailsLeavesThePinsAndOneAnsweredAfterLeavingIsDropped) {
    // While holding, each started search stays pending until failHeld or answerHeld settles it.
    MapRouteSearch::setHolding(true);
    openSingle(39.9174, 116.3842);
    advance(0.5);
    ASSERT_EQ(MapRouteSearch::heldCount(), 1u);
    // A failed route leaves the merchant and own-position pins but adds no overlay.
    MapRouteSearch::failHeld(kRouteNotFound);
    pump();
    EXPECT_EQ(pinsTitled("蜀香源"), 1u) << "the merchant stays";
    EXPECT_EQ(pinsTitled("我的位置"), 1u);
    EXPECT_TRUE(map->mapView->overlays().empty());

    // A second map is opened and then popped before its held route is answered. Answering
    // afterwards must not add a destination pin to the map that was left.
    auto second = std::make_shared<PartnerDetail>();
    second->partnerName = "老码头";
    second->latitude = 39.92;
    second->longitude = 116.40;
    auto left = std::make_shared<PartnerMapViewController>();
    left->partners = {second};
    show(left);
    advance(0.5);
    ASSERT_EQ(MapRouteSearch::heldCount(), 1u);
    navigation->popViewControllerAnimated(false);
    MapRouteSearch::answerHeld();
    pump();
    for (const auto& pin : left->mapView->annotations()) EXPECT_NE(pin->title(), "目的地");
}

// An answer that lands while the map is covered is dropped, and the route counts as unanswered.
// Appearing again therefore starts a second search to the same merchant. Once a search is
// answered, later returns start none.
TEST_F(PartnerMapViewControllerTest, ARouteLeftUnansweredIsAskedAgainOnReturn) {
    MapRouteSearch::setHolding(true);
    openSingle(39.9174, 116.3842);
    advance(0.5);
    ASSERT_EQ(MapRouteSearch::heldCount(), 1u);

    show(std::make_shared<BaseViewController>());
    MapRouteSearch::answerHeld();  // lands while the map is away: dropped
    pump();
    EXPECT_EQ(pinsTitled("目的地"), 0u);
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    ASSERT_EQ(MapRouteSearch::startedSearches().size(), 2u) << "asked again on return";
    EXPECT_EQ(MapRouteSearch::startedSearches().back().to.name, "蜀香源");
    ASSERT_EQ(MapRouteSearch::heldCount(), 1u);
    MapRouteSearch::answerHeld();
    pump();
    EXPECT_EQ(pinsTitled("目的地"), 1u);
    EXPECT_EQ(map->mapView->overlays().size(), 1u);

    // Answered: a later return asks nothing.
    show(std::make_shared<BaseViewController>());
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    EXPECT_EQ(MapRouteSearch::startedSearches().size(), 2u);
}

TEST_F(PartnerMapViewControllerTest, UnderTheStatusBarTheTitleBarGrowsTo64PointsAndTheMapMovesBelowIt) {
    // At 8.1 the title bar background takes 64 points and the map starts at y 64 with height 474.
    // At 9.0 the bar is 44 and the map is 494. Either way bar and map fill 538 points, in list and
    // single mode alike.
    ASSERT_EQ(Device::current().systemVersion(), "8.1");
    openList(3, false);
    EXPECT_EQ(map->navBgView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(map->mapView->frame(), (Rect{0, 64, 320, 474})) << "the map moves down with it";
    openSingle(39.9174, 116.3842);
    EXPECT_EQ(map->navBgView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(map->mapView->frame().origin.y, 64);

    // Screens opened after this change lay out with the 44-point bar.
    Device::current().setSystemVersion(std::string("9.0"));
    openList(3, false);
    EXPECT_EQ(map->navBgView->frame(), (Rect{0, 0, 320, 44}));
    EXPECT_EQ(map->mapView->frame(), (Rect{0, 44, 320, 494}));
    openSingle(39.9174, 116.3842);
    EXPECT_EQ(map->mapView->frame().origin.y, 44);
}

}  // namespace
