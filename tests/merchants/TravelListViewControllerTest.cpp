/*
 * Covers the travel product list, its cell and its picture mode. TravelListTest points the
 * delegate at the test window and builds product JSON with `travel` and `travelPage`. Its
 * `waitForAnswer(n)` takes the total number of requests sent so far rather than keeping its own
 * count, so each test passes that total itself. ImageViewControllerTest builds on it: it opens the
 * list, taps the picture button, and checks the modal navigation container that holds the
 * ImageViewController, which then loads its own page of products.
 */
#include <gtest/gtest.h>

#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/ImageTravelView.h"
#include "merchants/ImageViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/TravelCell.h"
#include "merchants/TravelListViewController.h"
#include "model/TravelInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/TextView.h"
#include "shell/ListGestures.h"
#include "shell/MoreButton.h"

using namespace platform;
using namespace quorvi;

namespace {

class TravelListTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = TravelListViewController::kAction;

    void SetUp() override {
        MerchantTest::SetUp();
        // The picture mode is presented from the window's root, so the delegate has to know the
        // window.
        delegate->setWindow(window);
    }

    // An empty summary is replaced by 行程 and the id, and ordernumber is ten times the id, so
    // product 7 shows "70人".
    static Json travel(int id, const std::string& summary = "", double sale = 99, double prime = 128) {
        return {{"productid", id},
                {"productname", "线路" + std::to_string(id)},
                {"summary", summary.empty() ? "行程" + std::to_string(id) : summary},
                {"saleprice", sale},
                {"primeprice", prime},
                {"ordernumber", id * 10},
                {"iconurl", ""},
                {"imageurl", ""},
                {"producttype", "1"}};
    }
    static Json travelPage(int first, int count, bool hasMore) {
        Json info = Json::array();
        for (int i = 0; i < count; ++i) info.push_back(travel(first + i));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }

    // Waits until the answer to the nth request of the action has been taken in.
    void waitForAnswer(size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= n; }));
        // Answers are taken in first, then half a second lets the table reload and animate.
        settleAnswers();
        advance(0.5);
    }
    void open(const Json& firstPage) {
        server.answerJson(kAction, firstPage);
        list = std::make_shared<TravelListViewController>();
        show(list);
        waitForAnswer(1);
    }
    int rows() { return list->tableView()->numberOfRowsInSection(0); }
    std::string sent(const std::string& key) { return lastParameters(kAction).value(key, "(missing)"); }

    std::shared_ptr<TravelListViewController> list;
};

TEST_F(TravelListTest, AsksTheSameFirstPageForEveryUserAndShowsTheRowsAndTheMoreRow) {
    open(travelPage(1, 10, true));
    // With no login or location, every id and code is "0" or empty, coordinates are "0.0", and
    // pages hold 10 products.
    const Json expected = {{"customerid", "0"},       {"customerlevel", "0"},     {"longitude", "0.0"},
                           {"latitude", "0.0"},       {"source", "3"},            {"producttype", "1"},
                           {"citycode", ""},          {"bigzonecode", ""},        {"districtcode", ""},
                           {"category", "0"},         {"subcategory", "0"},       {"ordertype", "0"},
                           {"upleftlongitude", "0.0"}, {"upleftlatitude", "0.0"}, {"lowrightlongitude", "0.0"},
                           {"lowrightlatitude", "0.0"}, {"pagesize", "10"},       {"pageindex", "1"}};
    EXPECT_EQ(lastParameters(kAction), expected);
    EXPECT_EQ(requestCount(kAction), 1u);

    // Ten products plus the more row; the rows are 101 high and the more row 44.
    EXPECT_EQ(rows(), 11);
    auto& table = *list->tableView();
    EXPECT_EQ(list->heightForRowAtIndexPath(table, {0, 0}), 101);
    EXPECT_EQ(list->heightForRowAtIndexPath(table, {0, 10}), 44);
    EXPECT_EQ(list->cellForRowAtIndexPath(table, {0, 10}), list->moreCell());
    EXPECT_NE(driver->screenText().find("行程1"), std::string::npos);
}

TEST_F(TravelListTest, MorePagesAppendARefreshReplacesAndRefusalsKeepTheRows) {
    open(travelPage(1, 10, true));

    // The last page has no hasmore, so 10 + 3 products give 13 rows and no more row.
    server.answerJson(kAction, travelPage(11, 3, false));
    tapMoreRow(*driver, *list->tableView());
    waitForAnswer(2);
    EXPECT_EQ(sent("pageindex"), "2");
    EXPECT_EQ(rows(), 13) << "no more row once the last page is in";
    EXPECT_EQ(list->pageIndex(), 2);
    EXPECT_EQ(list->rowAtIndex<TravelInfo>(12)->productId, 13);

    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    // Only the string "1" counts as success: result "0", result as the number 1, and an HTTP 500
    // are all refused.
    const Case refusals[] = {
        {"result 0", {200, "application/json", R"({"result":"0","hasmore":true,"info":[]})", {}, std::nullopt}},
        {"result as a number", {200, "application/json", R"({"result":1,"hasmore":true,"info":[]})", {}, std::nullopt}},
        {"transport failure", {500, "text/plain", "down", {}, std::nullopt}},
    };
    // The two requests sent so far; each refresh adds one.
    size_t sentSoFar = 2;
    for (const auto& refusal : refusals) {
        server.answer(kAction, refusal.answer);
        pullToRefresh(*list->tableView());
        waitForAnswer(++sentSoFar);
        // A refused refresh keeps the rows and the page index, stops loading, removes the HUD and
        // shows no alert.
        EXPECT_EQ(rows(), 13) << refusal.name;
        EXPECT_EQ(list->pageIndex(), 2) << refusal.name;
        EXPECT_FALSE(list->isLoading()) << refusal.name;
        EXPECT_FALSE(list->hud() && list->hud()->superview()) << refusal.name;
        EXPECT_EQ(driver->screenText().find("alert"), std::string::npos) << refusal.name;
    }

    // A refresh that succeeds asks for page 1 again and replaces all rows.
    server.answerJson(kAction, travelPage(50, 2, false));
    pullToRefresh(*list->tableView());
    waitForAnswer(++sentSoFar);
    EXPECT_EQ(sent("pageindex"), "1");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(list->rowAtIndex<TravelInfo>(0)->productId, 50);
}

TEST_F(TravelListTest, TheRowShowsTrimmedSummaryPricesBuyersAndAStrikeThroughAsWideAsTheRegularPrice) {
    struct Case {
        double prime;
        const char* regular;
        double lineWidth;
    };
    // The strike-through is as wide as the regular price: whole prices show without decimals and
    // others with two, so 1280 gives 35, 99.50 gives 40 and 8 gives 20.
    const Case cases[] = {{1280, "1280", 35}, {99.5, "99.50", 40}, {8, "8", 20}};
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<TravelInfo>> products =
            *TravelInfo::travelListWithdic(Json{{"info", Json::array({travel(7, " \t三亚五日游\t  ", 999, c.prime)})}});
        auto cell = TravelCell::initCellData(products, IndexPath{0, 0},
                                             LayoutResource::loadLast<TravelCell>(TravelCell::kLayout));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->reuseIdentifier(), TravelCell::kIdentifier);
        EXPECT_EQ(cell->titleLabel->text(), "三亚五日游");
        EXPECT_EQ(cell->memberPriceLabel->text(), "999");
        EXPECT_EQ(cell->personNumberLabel->text(), "70人");
        EXPECT_EQ(cell->priceLabel->text(), c.regular);
        EXPECT_EQ(cell->priceLineImageView->frame(), (Rect{200, 77, c.lineWidth, 1})) << c.regular;
    }

    auto products = *TravelInfo::travelListWithdic(Json{{"info", Json::array({travel(1)})}});
    auto cell = LayoutResource::loadLast<TravelCell>(TravelCell::kLayout);
    // No cell is made for an empty product list, a missing index path, a null cell, or a row past
    // the last product.
    EXPECT_FALSE(TravelCell::initCellData({}, IndexPath{0, 0}, cell));
    EXPECT_FALSE(TravelCell::initCellData(products, std::nullopt, cell));
    EXPECT_FALSE(TravelCell::initCellData(products, IndexPath{0, 0}, nullptr));
    EXPECT_FALSE(TravelCell::initCellData(products, IndexPath{0, 1}, cell)) << "a row past the products";
}

TEST_F(TravelListTest, AProductRowOpensItsDealDetailAndTheMoreRowOpensNothing) {
    open(travelPage(21, 3, true));
    driver->chooseRow("行程22");
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 22);
    EXPECT_TRUE(detail->isFromTravel());
    navigation->popViewControllerAnimated(false);

    // Three products and hasmore make row 3 the more row, which pushes nothing.
    list->didSelectRowAtIndexPath(*list->tableView(), {0, 3});
    EXPECT_EQ(navigation->topViewController(), list);
}

class ImageViewControllerTest : public TravelListTest {
  protected:
    // The list, then its picture mode presented from the window's root.
    void openPictures(const Json& picturesPage) {
        // The list page is answered first; the page queued next goes to the picture mode's own
        // request.
        open(travelPage(1, 2, false));
        server.answerJson(kAction, picturesPage);
        driver->tap(By::text("图片").ofClass("Button"));
        // 0.35 s lets the flip transition finish.
        advance(0.35);
        auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
        ASSERT_TRUE(container);
        EXPECT_TRUE(container->isNavigationBarHidden());
        EXPECT_EQ(container->modalTransitionStyle(), ModalTransitionStyle::FlipHorizontal);
        pictures = std::dynamic_pointer_cast<ImageViewController>(container->topViewController());
        ASSERT_TRUE(pictures);
        waitForAnswer(2);
    }
    std::vector<std::shared_ptr<ImageTravelView>> pages() {
        std::vector<std::shared_ptr<ImageTravelView>> found;
        for (const auto& view : pictures->scrollView->subviews())
            if (auto page = std::dynamic_pointer_cast<ImageTravelView>(view)) found.push_back(page);
        return found;
    }

    std::shared_ptr<ImageViewController> pictures;
};

TEST_F(ImageViewControllerTest, OpensWithOneRequestOfAHundredAndOnePagePerProduct) {
    Json page = travelPage(31, 3, true);
    // Prices on a picture page show with one decimal after "¥ ": primeprice goes into memberPrice
    // and saleprice into price.
    page["info"][1]["primeprice"] = 1280;
    page["info"][1]["saleprice"] = 999.5;
    openPictures(page);
    EXPECT_EQ(requestCount(kAction), 2u) << "the list's and the picture mode's";
    // The picture mode asks for the first page of 100 products.
    EXPECT_EQ(sent("pagesize"), "100");
    EXPECT_EQ(sent("pageindex"), "1");

    auto shown = pages();
    ASSERT_EQ(shown.size(), 3u);
    const char* counters[] = {"1/3", "2/3", "3/3"};
    for (size_t i = 0; i < 3; ++i) {
        // Pages are 320 wide and placed side by side; each view's tag is its position from 1,
        // while its button's tag counts from 0.
        EXPECT_EQ(shown[i]->frame().origin.x, 320.0 * static_cast<double>(i));
        EXPECT_EQ(shown[i]->frame().size.width, pictures->scrollView->frame().width());
        EXPECT_EQ(shown[i]->tag(), static_cast<int>(i) + 1);
        EXPECT_EQ(shown[i]->page->text(), counters[i]);
        EXPECT_EQ(shown[i]->button->tag(), static_cast<int>(i));
    }
    EXPECT_EQ(shown[1]->gtitle->text(), "线路32");
    EXPECT_EQ(shown[1]->content->text(), "行程32");
    EXPECT_EQ(shown[1]->memberPrice->text(), "¥ 1280.0");
    EXPECT_EQ(shown[1]->price->text(), "¥ 999.5");
    // Three pages of 320 give a content width of 960, with height 0.
    EXPECT_EQ(pictures->scrollView->contentSize(), (Size{960, 0}));
    EXPECT_TRUE(pictures->scrollView->isPagingEnabled());

    // The second page's button opens the second product inside the picture mode.
    shown[1]->button->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    advance(0.5);
    auto detail =
        std::dynamic_pointer_cast<GroupPurchaseDetailViewController>(pictures->navigationController()->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 32);
    EXPECT_TRUE(detail->isFromTravel());
}

TEST_F(ImageViewControllerTest, AFailedLoadBuildsNoPage) {
    open(travelPage(1, 1, false));
    // The picture mode's request fails with an HTTP 500.
    server.answer(kAction, HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    driver->tap(By::text("图片").ofClass("Button"));
    advance(0.35);
    auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
    ASSERT_TRUE(container);
    pictures = std::dynamic_pointer_cast<ImageViewController>(container->topViewController());
    ASSERT_TRUE(pictures);
    waitForAnswer(2);
    // A failed load leaves the scroll view without pages and with zero content size.
    EXPECT_TRUE(pages().empty());
    EXPECT_EQ(pictures->scrollView->contentSize(), (Size{0, 0}));
}

TEST_F(ImageViewControllerTest, TheListButtonReturnsToTheListAndTheSwipeToTheRootScreen) {
    openPictures(travelPage(1, 2, false));
    // The list button dismisses the picture mode and leaves the list on top.
    driver->tap(By::text("列表").ofClass("Button"));
    advance(0.35);
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(navigation->topViewController(), list);

    driver->tap(By::text("图片").ofClass("Button"));
    advance(0.35);
    ASSERT_TRUE(navigation->presentedViewController());
    auto container = std::dynamic_pointer_cast<NavigationController>(navigation->presentedViewController());
    // backAction dismisses as well, but also takes the list off the stack, leaving only the root
    // screen.
    std::dynamic_pointer_cast<ImageViewController>(container->topViewController())->backAction();
    advance(0.35);
    EXPECT_FALSE(navigation->presentedViewController());
    EXPECT_EQ(navigation->viewControllers().size(), 1u) << "back on the root screen, not on the list";
}

}  // namespace
