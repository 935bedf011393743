/*
 * Tests the salon detail page against a scripted server. Each test installs canned detail and
 * stylist replies, opens the page for partner 1019 and waits for both requests. It then checks the
 * table's per-section row counts, labels and row heights, and where taps lead. The helpers read
 * rows through the controller's own data source, so rows that are off screen can still be checked.
 * Tests that loop over cases pop back to the root between openings, and each opening replaces
 * `page`.
 */
#include <gtest/gtest.h>

#include "coupons/OtherStoresViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerHairDetailsViewController.h"
#include "merchants/PartnerHeaderCell.h"
#include "merchants/TradeDetailViewController.h"
#include "model/LoginInfo.h"
#include "model/ReserveHairManListInfo.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "salon/HairManListViewController.h"
#include "salon/HairManViewController.h"
#include "shell/PartnerDetailCell.h"

using namespace platform;
using namespace quorvi;

namespace {

using H = PartnerHairDetailsViewController;

// Builds a detail reply whose comment count and number of comment entries both equal `reviews`.
// Product ids count up from 2025, so `products` = 2 gives ids 2025 and 2026. The share of good
// reviews is fixed at 90.
Json salonAnswer(int reviews, int groupId, int products) {
    Json answer = {{"result", "1"},
                   {"partnerid", "1019"},
                   {"partnername", "名剪造型"},
                   {"address", "花园路118号"},
                   {"phone", "0371-65931155"},
                   {"category", "3"},
                   {"groupid", groupId},
                   {"partnerscore", {{"commentnum", reviews}, {"goodcommentnum", 90}, {"likednum", 520}}}};
    // Each product is a type "2" entry with a numbered name; the first test expects all of them as
    // the five rows of section 2.
    Json list = Json::array();
    for (int i = 0; i < products; ++i)
        list.push_back({{"productid", 2025 + i}, {"producttype", "2"}, {"productname", "洗剪吹" + std::to_string(i)}});
    answer["product"] = list;
    Json comments = Json::array();
    // Later comments get earlier timestamps, so the list arrives newest first.
    for (int i = 0; i < reviews; ++i)
        comments.push_back({{"nickname", "顾客" + std::to_string(i)},
                            {"content", "剪得好" + std::to_string(i)},
                            {"addtime", "2026-12-0" + std::to_string(9 - i) + " 10:00:00"}});
    answer["comment"] = comments;
    return answer;
}

// Builds a successful stylist reply with customer ids from 20101, names numbered from 1 and one
// job photo per stylist, indexed from 0. The first test expects these photo URLs, in this order,
// as the header's portfolio.
Json stylistsAnswer(int count) {
    Json info = Json::array();
    for (int i = 0; i < count; ++i) {
        info.push_back({{"customerid", std::to_string(20101 + i)},
                        {"realname", "发型师" + std::to_string(i + 1)},
                        {"employeeprivatephoto", {{"positionname", "总监"}}},
                        {"employeejobphotos", Json::array({{{"photourl", "http://pic/" + std::to_string(i) + ".png"}}})}});
    }
    return {{"result", "1"}, {"info", info}};
}

class PartnerHairDetailsViewControllerTest : public MerchantTest {
  protected:
    // The answers must be installed before showing the page, because it sends both requests as
    // soon as it appears.
    std::shared_ptr<H> open(int stylists, int reviews = 2, int groupId = 31, int products = 5) {
        server.answerJson(H::kDetailAction, salonAnswer(reviews, groupId, products));
        server.answerJson(H::kStylistsAction, stylistsAnswer(stylists));
        return openScripted();
    }
    std::shared_ptr<H> openScripted() {
        // Counting from the current total lets a loop open the page several times and still wait
        // for exactly the two new requests.
        const size_t before = server.requestCount();
        page = std::make_shared<H>();
        page->setPartnerId(1019);
        show(page);
        EXPECT_TRUE(server.waitForRequests(before + 2));
        // Delivers the replies, then lets the reload and any animations finish before the caller
        // inspects the table.
        settleAnswers();
        advance(0.5);
        return page;
    }
    std::vector<int> rowCounts() {
        std::vector<int> counts;
        for (int s = 0; s < page->tableView->numberOfSections(); ++s)
            counts.push_back(page->tableView->numberOfRowsInSection(s));
        return counts;
    }
    // Asks the controller for the cell rather than the visible table. Rows that are not
    // PartnerDetailCell, such as the header or stylist rows, read as an empty string.
    std::string textOf(int section, int row) {
        auto cell = std::dynamic_pointer_cast<PartnerDetailCell>(
            page->cellForRowAtIndexPath(*page->tableView, IndexPath{section, row}));
        return cell ? cell->showLabel->text() : "";
    }
    void tapRow(int section, int row) {
        // The row is scrolled to the top without animation first, so the driver can find it on
        // screen before choosing it.
        page->tableView->scrollToRowAtIndexPath({section, row}, TableViewScrollPosition::Top, false);
        driver->chooseRow(IndexPath{section, row});
        advance(0.5);
    }

    // Holds the page from the latest open; each call replaces it.
    std::shared_ptr<H> page;
};

// With three stylists and two reviews the table has nine sections: header, a three-row section,
// five products, four stylist rows (title, two stylists, a "more" link), store rows, two reviews
// and a "more reviews" link.
TEST_F(PartnerHairDetailsViewControllerTest, NineSectionsWithStylistsAllReviewsAndTheOtherStoresLink) {
    open(3);
    // The stylist request sends the partner id as a string together with customer id "0".
    EXPECT_EQ(lastParameters(H::kStylistsAction), (Json{{"partnerid", "1019"}, {"customerid", "0"}}));
    // Products come inside the detail reply, so the separate products action is never requested.
    EXPECT_EQ(requestCount(H::kProductsAction), 0u);
    EXPECT_EQ(rowCounts(), (std::vector<int>{1, 3, 5, 4, 0, 4, 0, 2, 1}));
    EXPECT_EQ(page->tableView->rectForRowAtIndexPath({0, 0}).height(), 112);
    EXPECT_EQ(textOf(3, 0), "本店美发师");
    EXPECT_EQ(textOf(3, 3), "点击查看更多");
    for (int row : {1, 2}) EXPECT_EQ(page->tableView->rectForRowAtIndexPath({3, row}).height(), 100);
    EXPECT_EQ(textOf(5, 0), "点击查看更多");
    EXPECT_EQ(textOf(5, 1), "门店信息");
    EXPECT_EQ(textOf(5, 2), "其他门店");
    EXPECT_EQ(textOf(5, 3), "用户点评");
    EXPECT_EQ(page->tableView->rectForRowAtIndexPath({7, 1}).height(), 80);
    EXPECT_EQ(textOf(8, 0), "查看更多评论");
    // The header carries every stylist's works as the portfolio.
    auto header = std::dynamic_pointer_cast<PartnerHeaderCell>(page->cellForRowAtIndexPath(*page->tableView, {0, 0}));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->hairStyleProductArray,
              (std::vector<std::string>{"http://pic/0.png", "http://pic/1.png", "http://pic/2.png"}));
}

// Row counts traced: 0 stylists gives an empty section, 1 gives a title plus one row, 2 gives a
// title plus two rows, and 5 gives a title, two stylists and a "more" link.
TEST_F(PartnerHairDetailsViewControllerTest, StylistRowsFollowHowManyTheSalonHas) {
    struct Case {
        int stylists;
        int rows;
    };
    for (const auto& c : {Case{0, 0}, Case{1, 2}, Case{2, 3}, Case{5, 4}}) {
        SCOPED_TRACE(c.stylists);
        open(c.stylists);
        EXPECT_EQ(page->tableView->numberOfRowsInSection(3), c.rows);
        navigation->popToRootViewControllerAnimated(false);
    }

    open(5);
    // Row 2 is the second stylist, so the stylist screen opens with the name "发型师2" and origin
    // code 10.
    tapRow(3, 2);
    auto stylist = driver->topScreen<HairManViewController>();
    ASSERT_TRUE(stylist);
    ASSERT_TRUE(stylist->info);
    EXPECT_EQ(stylist->info->hairManName, "发型师2");
    EXPECT_EQ(stylist->fromViewController, 10);
    navigation->popViewControllerAnimated(false);
    // The "more" link opens the full list with all five stylists, not just the two that are shown.
    tapRow(3, 3);
    auto all = driver->topScreen<HairManListViewController>();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->hairManArray.size(), 5u);
    navigation->popViewControllerAnimated(false);
    EXPECT_ANY_THROW(tapRow(3, 0));  // the title takes no touches
    EXPECT_EQ(driver->topScreen(), page);
}

// Pushes a copy of a stylist while another screen is on top. The section then grows from two to
// three rows on return, so the rows are rebuilt each time the page appears rather than only once
// after loading.
TEST_F(PartnerHairDetailsViewControllerTest, TheRowsAreDrawnAgainEachTimeThePageAppears) {
    open(1);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(3), 2);
    tapRow(3, 1);
    ASSERT_TRUE(driver->topScreen<HairManViewController>());
    // The stylists changed while another screen was on top (a like, a booking).
    page->hairManListArray.push_back(page->hairManListArray.front());
    navigation->popViewControllerAnimated(false);
    advance(0.5);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(3), 3);
}

TEST_F(PartnerHairDetailsViewControllerTest, RefusedStylistsLeaveTheSectionEmpty) {
    // No reviews, group id 0 and one product; the stylist reply is a refusal with result "0".
    server.answerJson(H::kDetailAction, salonAnswer(0, 0, 1));
    server.answerJson(H::kStylistsAction, Json{{"result", "0"}, {"notice", "暂无"}});
    openScripted();
    // A refusal shows a fixed failure toast, leaves the stylist section without rows and keeps the
    // table visible.
    EXPECT_NE(driver->screenText().find("toast \"数据加载失败~\""), std::string::npos);
    EXPECT_EQ(page->tableView->numberOfRowsInSection(3), 0);
    EXPECT_FALSE(page->tableView->isHidden());
}

// With group id 0 the "其他门店" row stays on this page and shows an untitled alert with one dismiss
// button. The two cases, with and without reviews, expect messages that differ only in their final
// punctuation.
TEST_F(PartnerHairDetailsViewControllerTest, OtherStoresOpenForAChainAndAreExplainedOtherwise) {
    struct Case {
        const char* name;
        int reviews;
        int products;
        const char* message;
    };
    const Case cases[] = {
        {"four store rows", 2, 5, "该商家暂无分店."},
        {"three store rows", 0, 5, "该商家暂无分店！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(1, c.reviews, 0, c.products);
        const int row = 2;  // "点击查看更多", "门店信息", "其他门店"
        ASSERT_EQ(textOf(5, row), "其他门店");
        tapRow(5, row);
        EXPECT_EQ(driver->topScreen(), page);
        auto shown = PopupRegistry::shown();
        ASSERT_FALSE(shown.empty());
        auto alert = std::dynamic_pointer_cast<AlertView>(shown.back());
        ASSERT_TRUE(alert);
        EXPECT_FALSE(alert->title());
        EXPECT_EQ(alert->message(), c.message);
        EXPECT_EQ(alert->buttonTitleAtIndex(0), "我知道了");
        alert->tapButtonAtIndex(0);
        advance(0.5);
        // After dismissing the alert, the "门店信息" row still works and opens the trade detail
        // screen.
        tapRow(5, 1);
        EXPECT_TRUE(driver->topScreen<TradeDetailViewController>());
        navigation->popToRootViewControllerAnimated(false);
    }

    // With a nonzero group id the same row opens the other-stores screen, passing the group id 31
    // and source 1.
    open(1, 2, 31, 5);
    tapRow(5, 2);
    auto stores = driver->topScreen<OtherStoresViewController>();
    ASSERT_TRUE(stores);
    EXPECT_EQ(stores->groupId, 31);
    EXPECT_EQ(stores->source, 1);
}

// Tapping share with no login opens exactly one sheet with a fixed text and the app icon, and
// carries no merchant name or address.
TEST_F(PartnerHairDetailsViewControllerTest, SharingNeedsNoLoginAndCarriesNoMerchantData) {
    open(1);
    driver->tap(page->shareButton);
    auto sheets = ShareKit::shared().sheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].text, "欢迎使用Quorvi ");
    EXPECT_EQ(sheets[0].imageName, "icon.png");
}

}  // namespace
