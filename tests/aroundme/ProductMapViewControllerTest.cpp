/*
 * Tests the product map controller, which asks the server itself for pages of merchants with their
 * offers and pins each one. The open helper scripts the first page, sets the product type and the
 * opener's parameters, shows the screen and waits for one more request of the map action. bubbleOf
 * taps a pin by its title and returns the bubble that opens. The tests cover the request keys and
 * paging, an empty page ending the paging, the bubble's offer rows and where each leads, a tap on
 * the bubble by product type, the deal list's map button, the bubble table's shape, and the title
 * bar by system version.
 */
#include <gtest/gtest.h>

#include "aroundme/ProductMapViewController.h"
#include "aroundme/TTAnnotation.h"
#include "aroundme/TTBubbleView.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "deals/GroupPurchaseTableViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/QLXProduct.h"
#include "platform/kits/MapView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

using namespace platform;
using namespace quorvi;

namespace {

// Derives every field from the id: the product id is id × 10 (id 7 gives 70), and the coordinates
// step 0.001 degree per id. Every pin carries the same product name, so tests find pins by that
// name.
Json productMapMerchant(int id, const Json& offers, const std::string& category = "1") {
    return {{"partnerid", std::to_string(id)},
            {"partnername", "店" + std::to_string(id)},
            {"productid", std::to_string(id * 10)},
            {"productname", "【店】套餐"},
            {"latitude", 34.70 + id * 0.001},
            {"longitude", 113.60 + id * 0.001},
            {"category", category},
            {"productlist", offers}};
}

// Each merchant gets a single offer of product type 2 priced 12.5 online. Offer ids count up from
// 500 by position in the page, so they repeat across pages.
Json productMapPage(int first, int count, bool hasMore) {
    Json info = Json::array();
    for (int i = 0; i < count; ++i)
        info.push_back(productMapMerchant(first + i, Json::array({{{"producttype", 2}, {"productid", 500 + i},
                                                                  {"productname", "【店】双人套餐"},
                                                                  {"sellingvalueonline", 12.5}}})));
    return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
}

class ProductMapViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = ProductMapViewController::kAction;

    // The request count is noted first, so the wait is for this screen's own first request even
    // when earlier screens in the same test already asked. The answer is scripted before show
    // because showing starts the load.
    void open(int productType, const Json& params, const Json& firstPage) {
        const size_t before = requestCount(kAction);
        server.answerJson(kAction, firstPage);
        map = std::make_shared<ProductMapViewController>();
        map->productType = productType;
        map->params = params;
        show(map);
        waitForPage(before + 1);
    }
    void waitForPage(size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= n; }));
        ASSERT_TRUE(pumpUntil([&] { return !map->hud() || !map->hud()->superview(); }));
        advance(0.5);
    }
    // Opens the bubble of the pin titled so.
    std::shared_ptr<TTBubbleView> bubbleOf(const std::string& title) {
        // at(0) picks the first match, since pins in these tests share one title.
        driver->tap(By::text(title).ofClass("MapAnnotationView").at(0));
        return driver->find<TTBubbleView>(By::className("TTBubbleView"));
    }

    std::shared_ptr<ProductMapViewController> map;
};

// Unlike the partner map, the paging keys here are lower-case pagesize and pageindex, set next to
// the opener's keys. A product type 2 list gives food pins with product bubbles. A second page of
// four then reads 11-14, hides next and shows previous.
TEST_F(ProductMapViewControllerTest, TheFirstPageIsAskedWithTheListsParametersAndPinned) {
    open(2, Json{{"producttype", "2"}, {"citycode", "122001"}}, productMapPage(1, 10, true));
    auto sent = lastParameters(kAction);
    EXPECT_EQ(sent.value("pagesize", ""), "10");
    EXPECT_EQ(sent.value("pageindex", ""), "1");
    EXPECT_EQ(sent.value("producttype", ""), "2");
    EXPECT_EQ(map->annotations.size(), 10u);
    EXPECT_EQ(map->annotations[0]->pinType, TTAnnotation::kPinFood);
    EXPECT_EQ(map->annotations[0]->bubbleType, TTAnnotation::kBubbleProduct);
    EXPECT_EQ(map->pageLabel->text(), "第1-10家");
    EXPECT_TRUE(!map->nextButton->isHidden());

    server.answerJson(kAction, productMapPage(11, 4, false));
    driver->tap(map->nextButton);
    waitForPage(2);
    EXPECT_EQ(lastParameters(kAction).value("pageindex", ""), "2");
    EXPECT_EQ(map->pageLabel->text(), "第11-14家");
    EXPECT_TRUE(map->nextButton->isHidden());
    EXPECT_FALSE(map->previousButton->isHidden());
}

TEST_F(ProductMapViewControllerTest, AnOpenerWithoutParametersSendsOnlyThePage) {
    open(2, Json(), productMapPage(1, 1, false));
    auto sent = lastParameters(kAction);
    // version goes with every request, so it is dropped before comparing the rest.
    sent.erase("version");
    EXPECT_EQ(sent, (Json{{"pagesize", "10"}, {"pageindex", "1"}}));
}

// An accepted answer with no info list at all, still claiming more, ends the paging. hasMore drops
// and a further tap on next sends nothing, leaving two requests.
TEST_F(ProductMapViewControllerTest, AnEmptyPageThatStillClaimsMoreEndsThePaging) {
    open(0, Json::object(), productMapPage(1, 10, true));
    server.answerJson(kAction, Json{{"result", "1"}, {"hasmore", true}});
    driver->tap(map->nextButton);
    waitForPage(2);
    EXPECT_FALSE(map->hasMore);
    driver->tap(map->nextButton);
    pump();
    EXPECT_EQ(requestCount(kAction), 2u);
}

TEST_F(ProductMapViewControllerTest, TheBubbleListsTheOffersAndEachRowOpensWhatItIs) {
    // There are three offers: a coupon (type 1) with a zero price, a deal (type 2), and one with
    // no type.
    Json offers = Json::array({{{"producttype", 1}, {"productid", 31}, {"productname", "【店】代金券】加"}, {"sellingvalueonline", 0}},
                               {{"producttype", 2}, {"productid", 32}, {"productname", "双人餐"}, {"sellingvalueonline", 12}},
                               {{"productid", 33}, {"productname", "无类型"}}});
    open(0, Json::object(), Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array({productMapMerchant(7, offers)})}});
    auto bubble = bubbleOf("【店】套餐");
    const std::string screen = driver->screenText();
    EXPECT_NE(screen.find("row [0, 0] \"店7\""), std::string::npos) << screen;
    // The title stops at the second 】, and the zero price adds no price text.
    EXPECT_NE(screen.find("row [1, 0] \"代金券\""), std::string::npos);
    EXPECT_NE(screen.find("row [1, 1] \"双人餐\" | \"12元\""), std::string::npos);

    server.answerJson("GetProductDetail", Json{{"result", "0"}});
    server.answerJson("GetPartnerDetail", Json{{"result", "0"}});
    // The untyped offer is selected through the table delegate directly.
    bubble->didSelectRowAtIndexPath(*bubble->pTableView(), IndexPath{1, 2});
    EXPECT_EQ(driver->topScreen(), map) << "an offer without a type opens nothing";

    // Row [1, 0], the type-1 offer, opens the coupon detail with product id 31 as its coupon id.
    driver->chooseRow(By::className("TableView").at(0), IndexPath{1, 0});
    advance(0.5);
    EXPECT_EQ(driver->topScreen<NewCouponDetailViewController>()->couponId(), 31);
    navigation->popViewControllerAnimated(false);

    // The pushed screen covered the map, so the bubble is opened again after popping back.
    bubble = bubbleOf("【店】套餐");
    driver->chooseRow(By::className("TableView").at(0), IndexPath{1, 1});
    advance(0.5);
    EXPECT_TRUE(driver->topScreen<GroupPurchaseDetailViewController>());
    navigation->popViewControllerAnimated(false);

    bubble = bubbleOf("【店】套餐");
    // Row [0, 0] is the merchant row and opens partner 7's detail.
    driver->chooseRow(By::className("TableView").at(0), IndexPath{0, 0});
    advance(0.5);
    EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), 7);
}

// A tap on the bubble outside its table opens by the map's product type, not the offer's. Type 2
// opens a deal detail, type 1 a coupon detail, and type 0 leaves the map on top.
TEST_F(ProductMapViewControllerTest, ATapOnTheBubbleItselfOpensByTheMapsProductType) {
    struct Case {
        int productType;
        const char* opens;
    };
    for (const Case& c : {Case{2, "GroupPurchaseDetailViewController"}, Case{1, "NewCouponDetailViewController"},
                          Case{0, "ProductMapViewController"}}) {
        SCOPED_TRACE(c.productType);
        server.answerJson("GetProductDetail", Json{{"result", "0"}});
        open(c.productType, Json::object(), productMapPage(1, 1, false));
        auto bubble = bubbleOf("【店】套餐");
        // Below the bubble's table: the bubble itself.
        const Point below = bubble->convertPointTo({110, 135}, window.get());
        window->tap(below);
        advance(0.5);
        EXPECT_EQ(driver->topScreen()->className(), c.opens);
        // Popping to the root lets each case open its map from the same start.
        navigation->popToRootViewControllerAnimated(false);
    }
}

// The deal list's map button must open a product map of type 2 that sends the list's own
// ordertype. The default "x" on the list side makes a key missing from both requests fail rather
// than match.
TEST_F(ProductMapViewControllerTest, TheDealListsMapLandsOnTheProductMapWithTheListsParameters) {
    server.answerJson("GetProductList", Json{{"result", "1"}, {"hasmore", false}, {"info", Json::array()}});
    server.answerJson(kAction, productMapPage(1, 2, false));
    auto list = std::make_shared<GroupPurchaseTableViewController>();
    show(list);
    ASSERT_TRUE(server.waitForRequest("GetProductList"));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    driver->tap(list->mapButton);
    advance(0.5);
    auto opened = driver->topScreen<ProductMapViewController>();
    ASSERT_TRUE(server.waitForRequest(kAction));
    // waitForPage reads `map`'s overlay, so `map` must point at the opened screen first.
    map = opened;
    waitForPage(1);
    EXPECT_EQ(opened->productType, 2);
    EXPECT_EQ(lastParameters(kAction).value("ordertype", ""), lastParameters("GetProductList").value("ordertype", "x"));
    EXPECT_EQ(opened->annotations.size(), 2u);
}

class TTBubbleViewTest : public ::testing::Test {};

// offerTitle takes the text after the first 】 up to the next 】, or the whole name when there is
// none. So "A】B】C" gives B, and a name ending at its 】 gives nothing. offerPrice shows whole yuan
// without decimals and otherwise two decimals; zero, negative and missing prices give nothing.
TEST_F(TTBubbleViewTest, OfferTitlesAndPricesFollowTheNameAndTheOnlinePrice) {
    struct Case {
        Json offer;
        const char* title;
        const char* price;
    };
    const Case cases[] = {
        {{{"productname", "【老店】双人套餐"}, {"sellingvalueonline", 12.5}}, "双人套餐", "12.50元"},
        {{{"productname", "双人套餐"}, {"sellingvalueonline", 12}}, "双人套餐", "12元"},
        {{{"productname", "A】B】C"}, {"sellingvalueonline", 0}}, "B", ""},
        {{{"productname", "【老店】"}, {"sellingvalueonline", -3}}, "", ""},
        {Json::object(), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer.dump());
        EXPECT_EQ(TTBubbleView::offerTitle(c.offer), c.title);
        EXPECT_EQ(TTBubbleView::offerPrice(c.offer), c.price);
    }
}

// With the default bubble type the table has one section of two rows, the second 84 points high. A
// product bubble has two sections: a single offer gets an 84-point row, while three offers get
// 35-point rows. Kinds 2 and -1 give no sections at all.
TEST_F(TTBubbleViewTest, TheKindOfBubbleDecidesItsSectionsRowsAndHeights) {
    auto bubble = TTBubbleView::make(Rect{0, 0, 220, 140});
    auto& table = *bubble->pTableView();
    auto annotation = std::make_shared<TTAnnotation>();
    EXPECT_EQ(annotation->description(), "TTAnnotation -- des");
    bubble->setAnnotation(annotation);
    EXPECT_EQ(table.numberOfSections(), 1);
    EXPECT_EQ(table.numberOfRowsInSection(0), 2);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 1}).height(), 84);

    annotation->bubbleType = TTAnnotation::kBubbleProduct;
    annotation->product = QLXProduct::productWithDictionary(
        Json{{"partnername", "店"}, {"productlist", Json::array({{{"productname", "一"}}})}});
    bubble->setAnnotation(annotation);
    EXPECT_EQ(table.numberOfSections(), 2);
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 0}).height(), 84) << "one offer shows with a picture";
    annotation->product->productList.push_back({{"productname", "二"}});
    annotation->product->productList.push_back({{"productname", "三"}});
    bubble->setAnnotation(annotation);
    EXPECT_EQ(table.numberOfRowsInSection(1), 3);
    EXPECT_EQ(table.rectForRowAtIndexPath({1, 2}).height(), 35);

    for (int kind : {2, -1}) {
        annotation->bubbleType = kind;
        bubble->setAnnotation(annotation);
        EXPECT_EQ(table.numberOfSections(), 0);
    }
}

TEST_F(ProductMapViewControllerTest, UnderTheStatusBarTheMapMovesDownBelowA64PointTitleBar) {
    // Counts direct subviews of the screen that are exactly a black 320 × 20 rectangle at the
    // origin.
    auto strips = [&] {
        size_t n = 0;
        for (const auto& view : map->view()->subviews())
            n += view->frame() == Rect{0, 0, 320, 20} && view->backgroundColor() == Color::black();
        return n;
    };
    // At 8.1 the bar is 64 points, the map starts at y 64, and one black strip sits under the
    // status bar. At 9.0 the bar is 44 and the strip is gone.
    ASSERT_EQ(Device::current().systemVersion(), "8.1");
    open(2, Json::object(), productMapPage(1, 1, false));
    EXPECT_EQ(map->navBgView->frame(), (Rect{0, 0, 320, 64}));
    EXPECT_EQ(map->mapView->frame(), (Rect{0, 64, 320, 474}));
    EXPECT_EQ(strips(), 1u) << "a black strip under the status bar";

    Device::current().setSystemVersion(std::string("9.0"));
    open(2, Json::object(), productMapPage(1, 1, false));
    EXPECT_EQ(map->navBgView->frame(), (Rect{0, 0, 320, 44}));
    EXPECT_EQ(map->mapView->frame(), (Rect{0, 44, 320, 494}));
    EXPECT_EQ(strips(), 0u);
}

}  // namespace
