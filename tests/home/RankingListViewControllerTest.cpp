/*
 * Checks the ranking list, whose three tabs (recommend, hot, best) each send their own request,
 * told apart by ordertype "1", "2" or "6". The fixture holds the server so that each batch of
 * three first-page requests can be answered on purpose. `typeOf` maps each request back to its
 * tab, and `answered` records how many held requests are already dealt with, so `answerHeld` knows
 * where the next batch of three begins. The tests cover the request parameters, rows, paging
 * through the more button, the guard against a second load, and category reloads that drop answers
 * of a category left behind. They also cover tab choice by buttons and swipes, and the merchant
 * detail push.
 */
#include <gtest/gtest.h>

#include <optional>

#include "home/RankingListViewController.h"
#include "merchants/MerchantTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/CategoryInfo.h"
#include "model/PartnerInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TableView.h"
#include "shell/MoreButton.h"
#include "shell/PartnerTableViewCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class RankingListViewControllerTest : public MerchantTest {
  protected:
    static constexpr const char* kAction = RankingListViewController::kAction;

    static size_t typeOf(const HarnessRequest& request) {
        const Json order = request.reqJson ? request.reqJson->value("ordertype", Json("")) : Json("");
        // "1" maps to tab 0 and "2" to tab 1; any other value, including a missing body or
        // ordertype, maps to tab 2.
        return order == "1" ? 0 : order == "2" ? 1 : 2;
    }
    // The requests of one tab, by the "ordertype" it sends.
    std::vector<Json> requestsOf(int type) {
        // Indexed the same way as `typeOf`: tab 0 "1", tab 1 "2", tab 2 "6".
        static const char* orders[] = {"1", "2", "6"};
        std::vector<Json> found;
        for (const auto& request : server.requests(kAction)) {
            if (request.reqJson && (*request.reqJson)["ordertype"] == orders[type])
                found.push_back(*request.reqJson);
        }
        return found;
    }
    // Opens the list with each tab's first page; waits until all three have arrived.
    void open(const std::array<Json, 3>& pages) {
        // Holding starts before the screen exists, so even its first requests wait to be answered.
        server.hold(kAction);
        screen = std::make_shared<RankingListViewController>(std::string("RankingListViewController"));
        show(screen);
        answerHeld(pages);
    }
    // Answers the held requests of the three tabs, in the order they were sent.
    void answerHeld(const std::array<Json, 3>& pages) {
        // The next three requests after the already answered ones belong to this batch.
        const size_t first = answered;
        ASSERT_TRUE(pumpUntil([&] { return requestCount(kAction) >= first + 3; }));
        // The three transfers reach the server in any order: each tab gets its own page.
        auto requests = server.requests(kAction);
        for (size_t i = first; i < first + 3; ++i)
            server.respondJson(requests[i].index, pages[typeOf(requests[i])]);
        // Must move on by three so the next call starts after this batch; a test that answers
        // requests by hand sets the counter itself.
        answered += 3;
        settle();
    }
    // Hides the base fixture's settle: pending answers are delivered first, then half a second
    // passes for animations.
    void settle() {
        settleAnswers();
        advance(0.5);
    }
    int rows(int type) { return screen->tableViewArray[static_cast<size_t>(type)]->numberOfRowsInSection(0); }

    std::shared_ptr<RankingListViewController> screen;
    size_t answered = 0;
};

TEST_F(RankingListViewControllerTest, EachTabAsksForItsFirstPageOfTheFirstCategory) {
    // The best tab's empty first page says more pages exist, yet the tab must show no rows.
    open({page(1, 20, true), page(101, 3, false), page(201, 0, true)});
    for (int type = 0; type < 3; ++type) {
        auto sent = requestsOf(type);
        ASSERT_EQ(sent.size(), 1u) << type;
        Json parameters = sent[0];
        // The version is dropped, so only the remaining parameters are compared exactly.
        parameters.erase("version");
        const Json expected = {
            {"msisdn", ""},
            {"longitude", "116.374200"},
            {"latitude", "39.907400"},
            {"keyword", ""},
            {"provincecode", delegate->area()->province()->provinceCode()},
            {"citycode", *delegate->area()->city()->cityCode()},
            {"bizzonecode", ""},
            {"districtcode", ""},
            {"category", "1"},
            {"subcategory", "0"},
            {"ordertype", type == 0   ? "1"
                          : type == 1 ? "2"
                                      : "6"},
            {"isasc", "false"},
            {"minavgprice", "0"},
            {"maxavgprice", "0"},
            {"groupid", ""},
            {"pageSize", "20"},
            {"pageIndex", "1"},
            {"imei", "device-1"},
            {"ua", Device::current().model()},
            {"platform", "ios"},
            {"source", "3"},
        };
        EXPECT_EQ(parameters, expected);
    }
    EXPECT_EQ(screen->titleLabel->text(), "美食排行榜");
    // The recommend tab starts chosen, so its button is the disabled one.
    EXPECT_FALSE(screen->recommendButton->isEnabled());
    EXPECT_TRUE(screen->hotButton->isEnabled());

    EXPECT_EQ(screen->recommendArray().size(), 20u);
    // Worked counts: 20 merchants + 1 more row = 21; 3 merchants with no more pages = 3.
    EXPECT_EQ(rows(0), 21) << "twenty merchants and the more row";
    EXPECT_EQ(rows(1), 3) << "no more pages: no more row";
    EXPECT_EQ(rows(2), 0) << "an empty first page shows nothing, more pages or not";
    EXPECT_EQ(screen->recommendPage(), 1);
    auto& table = *screen->recommendTable;
    EXPECT_TRUE(std::dynamic_pointer_cast<PartnerTableViewCell>(table.cellForRowAtIndexPath({0, 0})));
    // Merchant rows are 100 points tall, the more row 44.
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 100);
    EXPECT_EQ(table.rectForRowAtIndexPath({0, 20}).height(), 44);
}

TEST_F(RankingListViewControllerTest, MoreAsksForTheNextPageOfItsOwnTabAndRefusalsKeepTheRows) {
    open({page(1, 20, true), page(101, 3, false), page(201, 2, false)});
    auto& table = *screen->recommendTable;
    // An offset of 20 × 100 − 300 = 1700 scrolls near the bottom, so row 20 is created and its
    // more button exists.
    table.setContentOffset(Point{0, 20 * 100.0 - 300});
    ASSERT_TRUE(table.cellForRowAtIndexPath({0, 20}));
    auto more = screen->moreButtonArray[0];
    ASSERT_TRUE(more);
    EXPECT_EQ(more->currentTitle(), MoreButton::kTitle);

    // From here answers are immediate, so the tap is answered without a manual reply: 20 + 5 = 25
    // rows.
    server.stopHolding(kAction);
    server.answerJson(kAction, page(21, 5, false));
    driver->tap(more);
    ASSERT_TRUE(pumpUntil([&] { return screen->recommendArray().size() == 25; }));
    EXPECT_EQ(requestsOf(0).back()["pageIndex"], "2");
    EXPECT_EQ(screen->recommendPage(), 2);
    settle();
    EXPECT_EQ(requestsOf(1).size(), 1u) << "the other tabs are not asked";

    // No more pages now: the button asks for nothing.
    settle();
    const size_t sent = requestCount(kAction);
    // Once the second page reports no more pages, even sending the touch event directly must add
    // no request.
    more->sendActionsForControlEvents(ControlEvents::TouchUpInside);
    settle();
    EXPECT_EQ(requestCount(kAction), sent);

    // Refused first pages (another category) keep what the tabs show.
    server.answerJson(kAction, {{"result", "0"}, {"info", page(900, 1, false)["info"]}});
    driver->tap(By::path("分类"));
    driver->chooseRow("丽人");
    ASSERT_TRUE(server.waitForRequest(kAction, sent + 3));
    settle();
    EXPECT_EQ(screen->bestArray().size(), 2u);
    EXPECT_EQ(screen->bestPage(), 1);
    EXPECT_EQ(screen->recommendArray().size(), 25u);
    EXPECT_EQ(screen->recommendPage(), 2);
}

TEST_F(RankingListViewControllerTest, MoreIsIgnoredWhileItsTabsPageLoads) {
    server.hold(kAction);
    screen = std::make_shared<RankingListViewController>(std::string("RankingListViewController"));
    show(screen);
    // Waits for the three first-page requests, then answers all but the best tab's, leaving that
    // one open.
    ASSERT_TRUE(server.waitForRequest(kAction, 3));
    // The best tab's first page is still on its way when the recommend tab asks for page 2.
    std::optional<size_t> bestFirstPage;
    for (const auto& request : server.requests(kAction)) {
        if (typeOf(request) == 2)
            bestFirstPage = request.index;
        else
            server.respondJson(request.index, page(1, 20, true));
    }
    ASSERT_TRUE(bestFirstPage);
    settle();
    screen->recommendTable->setContentOffset(Point{0, 20 * 100.0 - 300});
    ASSERT_TRUE(screen->recommendTable->cellForRowAtIndexPath({0, 20}));
    driver->tap(screen->moreButtonArray[0]);
    ASSERT_TRUE(server.waitForRequest(kAction, 4));
    // The page-2 request of the recommend tab is out, and the tab reports itself loading.
    EXPECT_TRUE(screen->isLoading(0));

    // The best tab's answer takes the overlay away; a second tap on more asks nothing.
    server.respondJson(*bestFirstPage, page(201, 2, false));
    settle();
    ASSERT_FALSE(screen->hud());
    driver->tap(screen->moreButtonArray[0]);
    settle();
    // Its requests are page 1 and one page 2, although more was tapped twice.
    ASSERT_EQ(requestsOf(0).size(), 2u) << "one page 2 for two taps";

    server.respondJson(server.requests(kAction).back().index, page(21, 5, false));
    settle();
    // Page 2 is appended once: 20 + 5 = 25.
    EXPECT_EQ(screen->recommendArray().size(), 25u) << "page 2 taken once";
    EXPECT_EQ(screen->recommendPage(), 2);
    EXPECT_FALSE(screen->isLoading(0));
}

TEST_F(RankingListViewControllerTest, TheCategoryMenuReloadsEveryTabOnlyForANewEntry) {
    open({page(1, 2, false), page(101, 2, false), page(201, 2, false)});
    driver->tap(By::path("分类"));
    // While the menu is open, the title drops the category, the arrow hides and the label is
    // centred alone in the 320-point width.
    EXPECT_EQ(screen->titleLabel->text(), "排行榜");
    EXPECT_TRUE(screen->titleImage->isHidden());
    EXPECT_FALSE(screen->categoryTableBg->isHidden());
    EXPECT_EQ(screen->categoryTable->numberOfRowsInSection(0), 4);
    EXPECT_EQ(screen->titleLabel->frame().origin.x, (320 - screen->titleLabel->frame().width()) / 2);

    // Row 0 is the category already chosen, so the menu closes without any request: the count
    // stays at the first three.
    driver->chooseRow(By::outlet("categoryTable"), IndexPath{0, 0});
    EXPECT_TRUE(screen->categoryTableBg->isHidden());
    EXPECT_EQ(screen->titleLabel->text(), "美食排行榜");
    settle();
    EXPECT_EQ(requestCount(kAction), 3u) << "the entry already chosen asks for nothing";
    const Rect label = screen->titleLabel->frame();
    const double arrow = screen->titleImage->frame().width();
    // Worked layout: label width w, a 3-point gap and the arrow are centred together, so the label
    // starts at (320 − (w + 3 + arrow)) / 2 and the arrow at that start + w + 3.
    EXPECT_DOUBLE_EQ(label.origin.x, (320 - (label.width() + 3 + arrow)) / 2);
    EXPECT_DOUBLE_EQ(screen->titleImage->frame().origin.x, label.origin.x + label.width() + 3);

    driver->tap(By::path("分类"));
    driver->chooseRow("丽人");
    EXPECT_EQ(screen->titleLabel->text(), "丽人排行榜");
    // Choosing 丽人 sends category "3" at page 1 for every tab; the hot tab shows its single
    // merchant, id 401.
    answerHeld({page(301, 1, false), page(401, 1, false), page(501, 1, false)});
    for (int type = 0; type < 3; ++type) {
        EXPECT_EQ(requestsOf(type).back()["category"], "3") << type;
        EXPECT_EQ(requestsOf(type).back()["pageIndex"], "1") << type;
    }
    EXPECT_EQ(screen->hotArray().size(), 1u);
    EXPECT_EQ(*screen->hotArray()[0]->partnerId, "401");

    // A tap on the cover closes the menu and keeps the choice.
    driver->tap(By::path("分类"));
    // A tap on the cover closes the menu without changing the chosen category.
    driver->tap(screen->transparentView);
    EXPECT_EQ(screen->titleLabel->text(), "丽人排行榜");
    EXPECT_FALSE(screen->titleImage->isHidden());
}

TEST_F(RankingListViewControllerTest, AnAnswerOfTheCategoryLeftBehindIsDropped) {
    open({page(1, 2, false), page(101, 2, false), page(201, 2, false)});
    auto categoryOf = [](const HarnessRequest& request) { return (*request.reqJson)["category"]; };
    driver->tap(By::path("分类"));
    driver->chooseRow("休闲娱乐");
    // Requests 4 to 6 are the 休闲娱乐 batch. Only the best tab's one is answered, which removes the
    // overlay so another category can be chosen.
    ASSERT_TRUE(server.waitForRequest(kAction, 6));
    // One tab of 休闲娱乐 answers, which lets the user choose again while the others are out.
    auto leisure = server.requests(kAction);
    leisure.erase(leisure.begin(), leisure.begin() + 3);
    for (const auto& request : leisure) {
        if (typeOf(request) == 2) server.respondJson(request.index, page(600, 4, false));
    }
    settle();
    ASSERT_FALSE(screen->hud());
    driver->tap(By::path("分类"));
    driver->chooseRow("生活服务");
    ASSERT_TRUE(server.waitForRequest(kAction, 9));

    // The answers for 生活服务 (category "7") land first, then those for 休闲娱乐 left behind.
    auto requests = server.requests(kAction);
    requests.erase(requests.begin(), requests.begin() + 3);
    // Requests 7 to 9 (category "7") are answered first, with ids 700 to 702 by tab. Then the
    // leftover 休闲娱乐 answers with four rows arrive. The recommend tab must hold its single row
    // after both rounds, so the older answers are dropped.
    for (bool newer : {true, false}) {
        for (const auto& request : requests) {
            if ((categoryOf(request) == "7") != newer) continue;
            if (!newer && typeOf(request) == 2) continue;  // answered above
            server.respondJson(request.index,
                               newer ? page(700 + static_cast<int>(typeOf(request)), 1, false) : page(600, 4, false));
        }
        settle();
        ASSERT_EQ(screen->recommendArray().size(), 1u) << (newer ? "newer" : "older");
    }
    // The nine requests were answered by hand, so the counter is brought up to date for the
    // fixture.
    answered = 9;
    EXPECT_EQ(*screen->recommendArray()[0]->partnerId, "700");
    EXPECT_EQ(*screen->hotArray()[0]->partnerId, "701");
    EXPECT_EQ(*screen->bestArray()[0]->partnerId, "702");
    EXPECT_EQ(screen->titleLabel->text(), "生活服务排行榜");
}

TEST_F(RankingListViewControllerTest, TabButtonsAndSwipesChooseTheTab) {
    open({page(1, 2, false), page(101, 2, false), page(201, 2, false)});
    driver->tap(screen->bestButton);
    advance(0.5);
    EXPECT_FALSE(screen->bestButton->isEnabled());
    EXPECT_TRUE(screen->recommendButton->isEnabled());
    // The third tab page starts at x 640, two 320-point widths in, and the slider moves under the
    // chosen button.
    EXPECT_EQ(screen->containerView->contentOffset().x, 640);
    EXPECT_EQ(screen->slideImageView->center().x, screen->bestButton->center().x);

    // An offset of 290 still chooses recommend and 300 chooses hot, so the boundary lies between
    // the two; 640 chooses best.
    const std::pair<double, Button*> swipes[] = {{290, screen->recommendButton.get()},
                                                 {300, screen->hotButton.get()},
                                                 {640, screen->bestButton.get()}};
    for (const auto& [offset, chosen] : swipes) {
        screen->containerView->setContentOffset(Point{offset, 0});
        screen->scrollViewDidEndDecelerating(*screen->containerView);
        EXPECT_FALSE(chosen->isEnabled()) << offset;
    }
    // Deceleration of a ranking table, rather than the container, must leave the best tab chosen.
    screen->scrollViewDidEndDecelerating(*screen->hotTable);
    EXPECT_FALSE(screen->bestButton->isEnabled()) << "a ranking table's own deceleration chooses nothing";
}

TEST_F(RankingListViewControllerTest, EveryMerchantOpensTheOrdinaryDetail) {
    Json salons = {{"result", "1"},
                   {"hasmore", false},
                   {"info", Json::array({partner(1019, "名剪造型", 140), partner(1020, "丝艺美发", 140)})}};
    open({salons, page(101, 1, false), page(201, 1, false)});
    driver->chooseRow("名剪造型");
    advance(0.5);
    auto detail = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->partnerId(), 1019);
    // Pointer comparison: the detail gets the very `PartnerInfo` object held in the recommend
    // array.
    EXPECT_EQ(detail->partnerInfo(), screen->recommendArray()[0]);
}

}  // namespace
