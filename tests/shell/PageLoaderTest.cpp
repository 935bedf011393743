/*
 * Tests the paging logic that TTRefreshTableViewController lists share, through StepListScreen, a
 * minimal subclass that asks for page 1 when its view loads and shows each PartnerInfo's name. A
 * local server answers GetPartnerList with pages built by page(); open() puts the list on screen
 * and waits for page 1 to land. The tests cover an accepted page appended through the more row,
 * refused or failed answers that leave the page counter on the last accepted page, and answers
 * that arrive after a newer page-1 request and must change nothing. hold and held keep requests
 * open so a test can answer them in a chosen order by their server index.
 */
#include <memory>
#include <string>
#include <vector>

#include "model/PartnerInfo.h"
#include "platform/kits/ProgressOverlay.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/Window.h"
#include "service/ServiceSingletons.h"
#include "shell/MoreButton.h"
#include "shell/TTRefreshTableViewController.h"
#include "support/ServerTest.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kAction = "GetPartnerList";

// The smallest list on the page step: rows of merchant names, page 1 on load.
class StepListScreen : public TTRefreshTableViewController {
    PLATFORM_CLASS(StepListScreen)

  public:
    void viewDidLoad() override {
        TTRefreshTableViewController::viewDidLoad();
        // Asking for page 1 here is what open() waits for as the first GetPartnerList request.
        loadDataForPage(1);
    }
    void loadDataForPage(int32_t page) override {
        // loadPage gets the action, the parameters (pageindex as a string), the page number and a
        // parser; a parse that fails gives an empty row list.
        loadPage<PartnerInfo>(kAction, Json{{"pageindex", std::to_string(page)}}, page, [](const Json& answer) {
            return PartnerInfo::partnerListWithDic(answer).value_or(std::vector<std::shared_ptr<PartnerInfo>>{});
        });
    }
    std::shared_ptr<TableViewCell> cellForRowAtIndexPath(TableView& table, const IndexPath& indexPath) override {
        // The row just past the data rows is the more row.
        if (indexPath.row == static_cast<int>(dataArray().size())) return moreCell();
        auto cell = table.dequeueReusableCellWithIdentifier("Row");
        if (!cell) cell = std::make_shared<TableViewCell>(TableViewCellStyle::Default, "Row");
        cell->textLabel()->setText(rowAtIndex<PartnerInfo>(indexPath.row)->partnerName.value_or(""));
        return cell;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < dataArray().size(); ++i)
            shown.push_back(rowAtIndex<PartnerInfo>(static_cast<int>(i))->partnerName.value_or("?"));
        return shown;
    }
};

PLATFORM_LAYOUT(StepListScreen, "StepListScreen", b) {
    // The root and the table, whose outlet is "tableView", are both 320 × 504.
    auto root = b.top(std::make_shared<View>(Rect{0, 0, 320, 504}));
    auto table = std::make_shared<TableView>(Rect{0, 0, 320, 504});
    root->addSubview(table);
    b.outlet("tableView", table);
}

Json page(const std::vector<std::string>& names, bool hasMore) {
    Json info = Json::array();
    // partnerid and partnername both carry the name.
    for (const auto& name : names) info.push_back({{"partnerid", name}, {"partnername", name}});
    // result and hasmore are sent as the strings "1" and "0"; the failure cases show that a
    // numeric 1 is not accepted.
    return {{"result", "1"}, {"hasmore", hasMore ? "1" : "0"}, {"info", info}};
}

class PageLoaderTest : public ServerTest {
  protected:
    void TearDown() override {
        ServerTest::TearDown();
        // Runs after the server's teardown, so no late answer reaches fresh singletons.
        ServiceSingletons::reset();
    }
    // On screen with page 1 (甲, 乙; more to come) taken.
    void open() {
        server.answerJson(kAction, page({"甲", "乙"}, true));
        list = std::make_shared<StepListScreen>();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(list));
        window->makeKeyAndVisible();
        ASSERT_TRUE(server.waitForRequest(kAction, 1));
        // The request arriving is not enough: the answer must also be taken before the tests look
        // at rows.
        ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    }
    size_t asked() const { return server.requests(kAction).size(); }
    std::string pageAsked(size_t n) const {
        // n counts from 1; a request without pageindex reads as "".
        return server.requests(kAction).at(n - 1).reqJson->value("pageindex", "");
    }
    // The index of the n-th request of the list, once it has arrived.
    size_t held(size_t n) {
        EXPECT_TRUE(server.waitForRequest(kAction, n));
        // The server's own index of the request, which respond and respondJson need to answer a
        // held request.
        return server.requests(kAction).at(n - 1).index;
    }
    void pullToRefresh() {
        list->tableView()->setContentOffset({0, 0});
        // Starts at the top and drags 70 points past it, which pulls to refresh.
        list->tableView()->dragTo({0, -70});
    }

    std::shared_ptr<StepListScreen> list;
    std::shared_ptr<Window> window;
    UiDriver driver;
};

TEST_F(PageLoaderTest, AnAcceptedPageIsTakenAndTheMoreRowAsksTheNextOne) {
    open();
    EXPECT_EQ(list->names(), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_EQ(list->pageIndex(), 1);
    // Once page 1 is taken, no progress overlay remains.
    EXPECT_FALSE(list->hud());

    server.answerJson(kAction, page({"丙"}, false));
    driver.tap(By::text(MoreButton::kTitle));
    ASSERT_TRUE(server.waitForRequest(kAction, 2));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    EXPECT_EQ(pageAsked(2), "2");
    EXPECT_EQ(list->names(), (std::vector<std::string>{"甲", "乙", "丙"}));
    EXPECT_EQ(list->pageIndex(), 2);
    // The answer's hasmore of "0" is taken, so the more row goes away.
    EXPECT_FALSE(list->hasMore());
    EXPECT_FALSE(driver.exists(By::text(MoreButton::kTitle)));
}

TEST_F(PageLoaderTest, ARefusedOrFailedPageTakesTheCounterBackAndTheNextMoreAsksItAgain) {
    open();
    struct Case {
        const char* name;
        HarnessAnswer answer;
    };
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}, {"notice", "忙"}, {"hasmore", "0"}})},
        {"result 1 as a number", HarnessAnswer::json(Json{{"result", 1}, {"hasmore", "0"}})},
        {"not JSON", HarnessAnswer{200, "text/html", "<html>", {}, std::nullopt}},
        {"network failure", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answer(kAction, c.answer);
        const size_t before = asked();
        driver.tap(By::text(MoreButton::kTitle));
        // Loading starts as soon as the more row is tapped, before any answer.
        EXPECT_TRUE(list->isLoading());
        ASSERT_TRUE(server.waitForRequest(kAction, before + 1));
        ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
        // Because the counter went back to 1, every retry asks for page 2 again.
        EXPECT_EQ(pageAsked(before + 1), "2") << "the same page as before";
        EXPECT_EQ(list->pageIndex(), 1);
        // hasMore keeps page 1's value even though the refused answers carry "0".
        EXPECT_TRUE(list->hasMore()) << "a refusal's hasmore is not taken";
        EXPECT_EQ(list->names(), (std::vector<std::string>{"甲", "乙"}));
        EXPECT_FALSE(list->hud()) << "the overlay went";
        EXPECT_EQ(list->moreButton()->currentTitle(), MoreButton::kTitle) << "the more button rests";
    }
}

TEST_F(PageLoaderTest, AnAnswerOutdatedByANewerFirstPageChangesNothing) {
    open();
    // From here the server keeps GetPartnerList requests unanswered until a test responds to them
    // by index.
    server.hold(kAction);

    // Page 2 is on its way when the list asks page 1 again (a new filter, say).
    driver.tap(By::text(MoreButton::kTitle));
    // Request 2 is the more row's page 2; request 3 is page 1 asked again while page 2 is still
    // open.
    const size_t more = held(2);
    list->loadDataForPage(1);
    const size_t refresh = held(3);
    ASSERT_EQ(pageAsked(3), "1");

    server.respondJson(refresh, page({"新甲"}, true));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    // Page 1's answer replaces the rows instead of appending to them.
    ASSERT_EQ(list->names(), std::vector<std::string>{"新甲"});

    // The late page 2 neither appends its rows nor moves the counter nor hides a newer overlay.
    driver.tap(By::text(MoreButton::kTitle));
    // A newer page 2 is now loading and owns the overlay captured next.
    const size_t newerMore = held(4);
    auto overlay = list->hud();
    ASSERT_TRUE(overlay);
    // The first page 2 is answered only now, after the newer page 1 has been taken.
    server.respondJson(more, page({"旧丙"}, false));
    settle();
    EXPECT_EQ(list->names(), std::vector<std::string>{"新甲"});
    EXPECT_EQ(list->pageIndex(), 1);
    EXPECT_TRUE(list->hasMore());
    // The outdated answer doesn't end the newer load or hide its overlay.
    EXPECT_TRUE(list->isLoading()) << "the newer page still loads";
    EXPECT_EQ(list->hud(), overlay);
    EXPECT_TRUE(overlay->isShowing());

    server.respondJson(newerMore, page({"新乙"}, false));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    // The newer page 2 appends to the newer page 1.
    EXPECT_EQ(list->names(), (std::vector<std::string>{"新甲", "新乙"}));
    EXPECT_FALSE(list->hud());
}

TEST_F(PageLoaderTest, AFailureOutdatedByANewerFirstPageChangesNothing) {
    open();
    server.hold(kAction);
    pullToRefresh();
    // The pull to refresh's page-1 request is held as request 2, then a second page 1 is asked as
    // request 3.
    const size_t older = held(2);
    list->loadDataForPage(1);  // a new filter, say
    const size_t newer = held(3);
    auto overlay = list->hud();
    ASSERT_TRUE(overlay);

    // A failure of the older request must neither end the newer load nor take its overlay away.
    server.respond(older, 500, "text/plain", "down");
    settle();
    EXPECT_TRUE(list->isLoading()) << "the newer request owns the load";
    EXPECT_EQ(list->hud(), overlay);
    EXPECT_TRUE(overlay->isShowing());
    EXPECT_EQ(list->names(), (std::vector<std::string>{"甲", "乙"}));

    server.respondJson(newer, page({"新甲"}, false));
    ASSERT_TRUE(pumpUntil([&] { return !list->isLoading(); }));
    EXPECT_EQ(list->names(), std::vector<std::string>{"新甲"});
    EXPECT_FALSE(list->hud());
}

}  // namespace
