/*
 * Exercises the favourites screen's three tabs (deals, merchants and liked stylists) against the
 * scripted server that WealthTest provides. Each test starts with open(), which queues a first
 * deal page and opens the screen. It then drives taps, swipes and server answers, and checks the
 * sent parameters, the screen's model arrays and the table rows. swipeDelete is the shared
 * deletion path, so the answer must be queued with server.answerJson, or held with server.hold,
 * before it is called. The screen field is set by open and read by dealIds and by every test body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/GroupPurchaseInfo.h"
#include "model/LikedHairManListInfo.h"
#include "model/PartnerInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "salon/HairManViewController.h"
#include "shell/HairManListCell.h"
#include "wealth/FavouriteViewController.h"
#include "wealth/WealthTest.h"

using namespace platform;
using namespace quorvi;

namespace {

class FavouriteViewControllerTest : public WealthTest {
  protected:
    // Request names as the scripted server keys them. Each test queues an answer under one of
    // these names before the tap that sends it, then reads back what was sent with lastParameters.
    static constexpr const char* kDealList = "GetFavoriteProduct";
    static constexpr const char* kMerchantList = "GetFavoritePartner";
    static constexpr const char* kStylistList = "getlikepartnercustomer";
    static constexpr const char* kManage = "ManageFavorites";
    static constexpr const char* kLike = "likeartnercustomeradd";

    // Builds a successful deal-list answer with one record per id, each of product type 2. The
    // hasmore flag decides whether the table adds a trailing more row: ids 1 and 2 with hasmore
    // true give three rows in the first test.
    static Json deals(const std::vector<int>& ids, bool hasMore) {
        Json info = Json::array();
        for (int id : ids)
            info.push_back({{"productid", id}, {"productname", "【店】团购" + std::to_string(id)}, {"producttype", 2}});
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", info}};
    }
    // Builds a liked-stylist answer with hasmore false. Every record carries photo id "3", which
    // the like request sent on removal echoes back.
    static Json stylists(const std::vector<int>& ids) {
        Json info = Json::array();
        for (int id : ids)
            info.push_back({{"partnerid", id},
                            {"partnercustomernickname", "发型师" + std::to_string(id)},
                            {"positionname", "首席"},
                            {"photoid", "3"},
                            {"likednum", "12"}});
        return {{"result", "1"}, {"hasmore", false}, {"info", info}};
    }
    // Returns the deal ids in the order the screen's group array holds them, so tests can check
    // both deduplication and which deal a deletion removed after a reorder.
    std::vector<int> dealIds() const {
        std::vector<int> ids;
        for (const auto& deal : screen->groupArray()) ids.push_back(deal->productId);
        return ids;
    }
    // The answer is queued before openScreen because the screen asks for the deal list while it
    // opens.
    void open(const Json& firstDeals) {
        server.answerJson(kDealList, firstDeals);
        screen = openScreen<FavouriteViewController>(kDealList);
    }
    // A swipe on the row and a tap on its delete button.
    void swipeDelete(TableView& table, int row) {
        advance(0.5);  // the tab's page has slid in
        // Asks for the row's cell first, so the row exists on screen before the swipe targets it.
        rowCell(table, row);
        // An ASSERT here only returns from this helper. The calling test keeps running after a
        // failed swipe.
        ASSERT_TRUE(table.swipeToDeleteRowAtIndexPath({0, row}));
        ASSERT_TRUE(table.deleteConfirmationButton());
        EXPECT_EQ(table.deleteConfirmationButton()->currentTitle(), "删除");
        driver->tap(table.deleteConfirmationButton());
    }

    // Null until open() runs; every test calls open first.
    std::shared_ptr<FavouriteViewController> screen;
};

TEST_F(FavouriteViewControllerTest, DealsPageOnceEachAndATapOpensTheDeal) {
    open(deals({1, 2}, true));
    EXPECT_EQ(lastParameters(kDealList), (Json{{"customerid", "10001"}, {"producttype", "2"}, {"pagesize", "10"},
                                               {"pageindex", "1"}}));
    EXPECT_EQ(rowCount(*screen->groupTableView), 3) << "two deals and the more row";

    // The second page repeats deal 2 and brings deal 3. Its hasmore false is what removes the more
    // row below.
    server.answerJson(kDealList, deals({2, 3}, false));
    auto more = moreButtonIn(*screen->groupTableView);
    ASSERT_TRUE(more);
    driver->tap(more);
    waitFor(kDealList, 2);
    EXPECT_EQ(lastParameters(kDealList)["pageindex"], "2");
    EXPECT_EQ(dealIds(), (std::vector<int>{1, 2, 3})) << "deal 2 came twice and is listed once";
    // Still three rows: deals 1, 2 and 3, with no more row since the second answer said hasmore
    // false.
    EXPECT_EQ(rowCount(*screen->groupTableView), 3);

    // Row 2 holds deal 3, so the detail screen that opens must carry product id 3.
    EXPECT_TRUE(tapRow(*screen->groupTableView, 2));
    advance(0.5);
    auto detail = driver->topScreen<GroupPurchaseDetailViewController>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->productId(), 3);
}

TEST_F(FavouriteViewControllerTest, ADeletionRemovesTheRowOnlyWhenAcceptedAndFindsItAfterAReload) {
    open(deals({1, 2, 3}, false));

    // Refused: the server's notice, and the row stays.
    server.answerJson(kManage, refusal("没有收藏该内容"));
    swipeDelete(*screen->groupTableView, 0);
    waitFor(kManage, 1);
    // A deal removal sends type "2" with optype "0", against optype "1" for the favourite added in
    // the coupon-detail tests. The id is the row's product id sent as text.
    EXPECT_EQ(lastParameters(kManage), (Json{{"customerid", "10001"}, {"id", "1"}, {"type", "2"}, {"optype", "0"}}));
    ASSERT_TRUE(topAlert());
    EXPECT_EQ(topAlert()->title(), std::optional<std::string>("提示"));
    EXPECT_EQ(topAlert()->message(), std::optional<std::string>("没有收藏该内容"));
    topAlert()->tapButtonAtIndex(0);
    advance(0.5);
    EXPECT_EQ(dealIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(screen->tableViewEditing()) << "a swipe deletion turns edit mode on";
    EXPECT_EQ(screen->editButton->currentTitle(), "完成");

    // Accepted after the list was reloaded in another order: deal 2 goes, wherever it now is.
    driver->tap(screen->editButton);
    // Tapping the edit button while editing ends edit mode and puts the first title back.
    EXPECT_EQ(screen->editButton->currentTitle(), "编辑");
    // Holding the manage request keeps its answer back, so the list can be reloaded in between.
    // The deletion must then find deal 2 by its id rather than by the row it was swiped from.
    server.hold(kManage);
    swipeDelete(*screen->groupTableView, 1);
    ASSERT_TRUE(server.waitForRequest(kManage, 2));
    EXPECT_EQ(lastParameters(kManage)["id"], "2");
    // The overlay covers the tabs meanwhile: the reload comes from the screen's own request.
    server.answerJson(kDealList, deals({2, 9, 1}, false));
    // Calls the screen's loader directly with 1 and 2. The reply moves deal 2 from row 1 to row 0,
    // so removing by the swiped row index would drop deal 9 instead.
    screen->loadProductWithPage(1, 2);
    waitFor(kDealList, 2);
    EXPECT_EQ(dealIds(), (std::vector<int>{2, 9, 1}));
    // Answers the held request by its index. A result of "1" removes deal 2 wherever it now sits,
    // leaving 9 and 1 in two rows.
    server.respondJson(*server.lastIndexOf(kManage), Json{{"result", "1"}, {"notice", "已取消收藏"}});
    settle();
    EXPECT_EQ(dealIds(), (std::vector<int>{9, 1}));
    EXPECT_EQ(rowCount(*screen->groupTableView), 2);
}

TEST_F(FavouriteViewControllerTest, ARefusedFirstLoadOfATabIsAskedAgainAtItsNextSelection) {
    open(deals({1}, false));
    server.answerJson(kMerchantList, refusal("稍后再试"));
    driver->tap(screen->shopButton);
    waitFor(kMerchantList, 1);
    EXPECT_EQ(lastParameters(kMerchantList), (Json{{"customerid", "10001"}, {"pageindex", "1"}, {"pagesize", "10"}}));
    // firstLoadOf stays true after a refusal, which is why the next selection of the merchant tab
    // asks page 1 again.
    EXPECT_TRUE(screen->firstLoadOf(FavouriteViewController::kMerchants));
    EXPECT_TRUE(screen->shopTableView->isHidden()) << "a refusal changes nothing on screen";

    // The deal tab's first selection asks page 1 again, as its opening load does not count.
    server.answerJson(kDealList, deals({1}, false));
    driver->tap(screen->couponButton);
    waitFor(kDealList, 2);

    // page(1, 2, false) from the shared fixture answers with two merchants; the deletion below
    // shows their ids are 1 and 2.
    server.answerJson(kMerchantList, page(1, 2, false));
    driver->tap(screen->shopButton);
    waitFor(kMerchantList, 2);
    EXPECT_EQ(screen->parterArray().size(), 2u);
    EXPECT_FALSE(screen->firstLoadOf(FavouriteViewController::kMerchants));
    EXPECT_FALSE(screen->shopTableView->isHidden());
    // Switching away and back after a successful load sends nothing new for either tab.
    driver->tap(screen->couponButton);
    driver->tap(screen->shopButton);
    settle();
    EXPECT_EQ(requestCount(kMerchantList), 2u) << "an answered tab is not asked again";
    EXPECT_EQ(requestCount(kDealList), 2u);

    // A merchant's deletion names it as type 1; a tap opens its page.
    server.answerJson(kManage, Json{{"result", "1"}});
    // Row 1 is merchant 2. A result of "1" removes it and leaves merchant 1 alone.
    swipeDelete(*screen->shopTableView, 1);
    waitFor(kManage, 1);
    EXPECT_EQ(lastParameters(kManage)["type"], "1");
    EXPECT_EQ(lastParameters(kManage)["id"], "2");
    ASSERT_EQ(screen->parterArray().size(), 1u);
    // The swipe deletion left edit mode on, as the deal test shows, so it is ended before the row
    // is tapped.
    driver->tap(screen->editButton);
    EXPECT_TRUE(tapRow(*screen->shopTableView, 0));
    advance(0.5);
    auto merchant = driver->topScreen<PartnerDetailsViewController>();
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->partnerId(), 1);
}

TEST_F(FavouriteViewControllerTest, ALikedStylistLeavesOnlyWhenTheServerSaysOne) {
    open(deals({}, false));
    // An empty first deal page shows a single placeholder text row.
    EXPECT_TRUE(driver->exists(By::text("没有相关信息")));
    server.answerJson(kStylistList, stylists({31, 32}));
    driver->tap(screen->hairManButton);
    waitFor(kStylistList, 1);
    EXPECT_EQ(lastParameters(kStylistList),
              (Json{{"customerid", "10001"}, {"liketype", "1"}, {"pageindex", "1"}, {"pagesize", "10"}}));
    ASSERT_EQ(screen->hairMenArray().size(), 2u);

    // A textual yes other than "1" counts as a refusal, so both stylists stay and the notice alert
    // has to be dismissed.
    server.answerJson(kLike, Json{{"result", "true"}, {"notice", "稍后"}});
    swipeDelete(*screen->hairManTableView, 0);
    waitFor(kLike, 1);
    // Stylist removal goes through the like request, not ManageFavorites. partnercustomerid is the
    // row's partner id and photoid comes from the record.
    EXPECT_EQ(lastParameters(kLike), (Json{{"customerid", "10001"}, {"partnercustomerid", "31"}, {"photoid", "3"},
                                           {"liketype", "1"}, {"addtype", "1"}, {"iscomment", "2"}}));
    EXPECT_EQ(screen->hairMenArray().size(), 2u) << "only the text \"1\" is a yes";
    ASSERT_TRUE(topAlert());
    topAlert()->tapButtonAtIndex(0);
    advance(0.5);
    // Ends the edit mode the first swipe turned on, so the second swipe starts from the same
    // state.
    driver->tap(screen->editButton);

    server.answerJson(kLike, Json{{"result", "1"}});
    swipeDelete(*screen->hairManTableView, 0);
    waitFor(kLike, 2);
    ASSERT_EQ(screen->hairMenArray().size(), 1u);
    // Row 0 was stylist 31, so 32 is the one left.
    EXPECT_EQ(screen->hairMenArray()[0]->partnerId, 32);
    driver->tap(screen->editButton);

    EXPECT_TRUE(tapRow(*screen->hairManTableView, 0));
    advance(0.5);
    auto page = driver->topScreen<HairManViewController>();
    ASSERT_TRUE(page);
    // The stylist page opened from here is told it came from favourites and is given the liked
    // record's name.
    EXPECT_EQ(page->fromViewController, FavouriteViewController::kFromFavourites);
    ASSERT_TRUE(page->info);
    EXPECT_EQ(page->info->hairManName, std::optional<std::string>("发型师32"));
}

TEST_F(FavouriteViewControllerTest, ALikedStylistRowCarriesNoLikeMarkToTap) {
    open(deals({}, false));
    server.answerJson(kStylistList, stylists({31, 32}));
    driver->tap(screen->hairManButton);
    waitFor(kStylistList, 1);
    // Waits for the tab's page to slide in before any cell is made.
    advance(0.5);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto cell = std::dynamic_pointer_cast<HairManListCell>(rowCell(*screen->hairManTableView, row));
        ASSERT_TRUE(cell);
        // Each cell holds the liked-stylist record itself and no general stylist info. Its
        // favourite icon is invisible and ignores touches, so a liked row offers no like mark to
        // tap.
        EXPECT_EQ(cell->likedHairManInfo, screen->hairMenArray()[static_cast<size_t>(row)]);
        EXPECT_FALSE(cell->hairManInfo);
        EXPECT_EQ(cell->hairManName->text(), "发型师" + std::to_string(31 + row));
        EXPECT_EQ(cell->favourityIcon->alpha(), 0);
        EXPECT_FALSE(cell->favourityIcon->isUserInteractionEnabled());
    }
}

TEST_F(FavouriteViewControllerTest, EditModeTogglesAndEveryTabSelectionEndsIt) {
    open(deals({1}, false));
    driver->tap(screen->editButton);
    EXPECT_EQ(screen->editButton->currentTitle(), "完成");
    // A single edit tap puts the deal and stylist tables into editing together.
    EXPECT_TRUE(screen->groupTableView->isEditing());
    EXPECT_TRUE(screen->hairManTableView->isEditing());
    server.answerJson(kStylistList, stylists({}));
    driver->tap(screen->hairManButton);
    waitFor(kStylistList, 1);
    // Selecting another tab ends edit mode and resets the button title.
    EXPECT_EQ(screen->editButton->currentTitle(), "编辑");
    EXPECT_FALSE(screen->groupTableView->isEditing());

    // A swipe that comes to rest selects the page it shows.
    struct Case {
        double offset;
        int tab;
    };
    // Each offset is where the container comes to rest. Per the asserts, 620 selects merchants,
    // 940 selects stylists and 600 selects deals.
    const Case cases[] = {{620, FavouriteViewController::kMerchants}, {940, FavouriteViewController::kStylists},
                          {600, FavouriteViewController::kDeals}};
    // Both lists are answered up front because selecting their tabs may send a load, and the deal
    // tab's opening load does not count as its first.
    server.answerJson(kMerchantList, page(1, 1, false));
    server.answerJson(kDealList, deals({1}, false));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        screen->containerView->setContentOffset({c.offset, 0}, false);
        // The delegate method is called directly after the offset is set, since that call is where
        // the screen picks the page it shows.
        screen->scrollViewDidEndDecelerating(*screen->containerView);
        settle();
        // The selected tab's button is the disabled one.
        EXPECT_FALSE((c.tab == FavouriteViewController::kDeals ? screen->couponButton
                      : c.tab == FavouriteViewController::kMerchants ? screen->shopButton
                                                                      : screen->hairManButton)
                         ->isEnabled());
    }
}

}  // namespace
