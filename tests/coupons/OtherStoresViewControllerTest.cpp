/*
 * Tests the other-stores screen. Each test queues a JSON answer for one service action on the fake
 * server, shows a freshly set up screen through `open`, and waits until the request is sent and
 * answered. It then checks the parameters that went out, the stores kept in `storeslist` and what
 * the table, map button, toasts and alerts show. Source 2 asks for a product's stores and drops
 * the store whose id matches `targetId`. Source 1 asks for a chain's stores and keeps them all.
 * Source 3 sends nothing.
 */
#include <gtest/gtest.h>

#include "aroundme/PartnerMapViewController.h"
#include "coupons/OtherStoresCell.h"
#include "coupons/OtherStoresViewController.h"
#include "deals/DealTest.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/PartnerInfo.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TableView.h"

using namespace platform;
using namespace quorvi;

namespace {

class OtherStoresViewControllerTest : public DealTest {
  protected:
    // Builds one store entry as the services send it. The id is taken as Json so a test can pass a
    // string that is no number, and the address is derived from the name so each entry differs.
    static Json store(const Json& id, const std::string& name, int distance = 800) {
        return {{"partnerid", id}, {"partnername", name}, {"address", name + "地址"}, {"phone", "0371-1"},
                {"distance", distance}, {"longitude", 113.6}, {"latitude", 34.7}};
    }
    // Wraps the entries in a successful answer with `hasmore` false, so the screen expects no
    // further page.
    static Json stores(const Json& list) { return {{"result", "1"}, {"hasmore", false}, {"info", list}}; }

    // The answer is registered before `show` because showing the screen starts its request.
    // partnerId 2016 comes back as `productid` "2016" in the product request, and groupId 21 as
    // `groupid` "21" in the chain request. targetId is the store id the product list leaves out.
    std::shared_ptr<OtherStoresViewController> open(int source, const std::string& action, const Json& answer,
                                                     int targetId = 1001) {
        server.answerJson(action, answer);
        auto screen = std::make_shared<OtherStoresViewController>();
        screen->source = source;
        screen->partnerId = 2016;
        screen->groupId = 21;
        screen->targetId = targetId;
        show(screen);
        // Returns only after the answer has reached the screen, so the checks that follow see the
        // loaded list.
        waitForRequests(action);
        return screen;
    }
    static std::vector<std::string> names(const OtherStoresViewController& screen) {
        std::vector<std::string> list;
        // A store without a name reads as "", so lists of names still compare.
        for (const auto& entry : screen.storeslist) list.push_back(entry->partnerName.value_or(""));
        return list;
    }
};

// Ids are 1013, 1001, 1001 and 1014 with targetId 1001. Only the first 1001 (B) is dropped, so the
// duplicate C stays and the rows are A, C, D.
TEST_F(OtherStoresViewControllerTest, TheStoresOfAProductLeaveOutTheFirstStoreTheUserCameFrom) {
    logIn();
    auto screen = open(2, "GetPartnerByProductID",
                       stores(Json::array({store("1013", "A"), store("1001", "B"), store("1001", "C"), store("1014", "D")})));
    // customerid "10001" is the logged-in account. The fixture's location goes out as strings with
    // six decimals, and paging starts at page 1 with 10 rows.
    EXPECT_EQ(lastParameters("GetPartnerByProductID"), (Json{{"customerid", "10001"},
                                                             {"productid", "2016"},
                                                             {"pagesize", "10"},
                                                             {"pageindex", "1"},
                                                             {"longitude", "116.374200"},
                                                             {"latitude", "39.907400"}}));
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"A", "C", "D"}));
    EXPECT_FALSE(screen->tableView->isHidden());
    EXPECT_TRUE(screen->mapButton->isEnabled());
    EXPECT_EQ(screen->tableView->numberOfRowsInSection(0), 3);

    // The map opens in list mode with the three kept stores, and `hasMore` follows the answer's
    // false.
    driver->tap(screen->mapButton);
    advance(0.5);
    auto map = std::dynamic_pointer_cast<PartnerMapViewController>(navigation->topViewController());
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->listMode);
    EXPECT_FALSE(map->hasMore);
    EXPECT_EQ(map->partners.size(), 3u);
    navigation->popViewControllerAnimated(false);
    advance(0.5);

    // Row 1 is C after B was dropped. Its id is also 1001, and the details page opens with that id
    // and C's name, so the row's own store is shown even though its id matches the target.
    driver->chooseRow(By::outlet("tableView"), IndexPath{0, 1});
    auto merchant = std::dynamic_pointer_cast<PartnerDetailsViewController>(navigation->topViewController());
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->partnerId(), 1001);
    EXPECT_EQ(merchant->partnerInfo()->partnerName, std::optional<std::string>("C"));
}

TEST_F(OtherStoresViewControllerTest, OnlyTheStoreTheUserCameFromLeavesAnEmptyListAndAToast) {
    auto screen = open(2, "GetPartnerByProductID", stores(Json::array({store("1001", "A")})));
    // Without a login the customer id goes out as "0".
    EXPECT_EQ(lastParameters("GetPartnerByProductID")["customerid"], "0");
    EXPECT_TRUE(screen->storeslist.empty());
    EXPECT_TRUE(screen->tableView->isHidden());
    EXPECT_FALSE(screen->mapButton->isEnabled());
    expectToast(OtherStoresViewController::kNoBranchesToast);

    // With targetId 0, "x" reads as 0 and is dropped as the first match. "0" is a second match and
    // stays, so only B is left.
    auto zero = open(2, "GetPartnerByProductID", stores(Json::array({store("x", "A"), store("0", "B")})), 0);
    EXPECT_EQ(names(*zero), (std::vector<std::string>{"B"})) << "an id that is no number reads as 0";
}

// The chain request names its paging keys `pageSize` and `pageIndex`, unlike the product request.
// `msisdn` carries the login name, and every store is kept, including 1001.
TEST_F(OtherStoresViewControllerTest, TheStoresOfAChainKeepEveryStoreAndAnEmptyChainGoesBack) {
    logIn();
    auto screen = open(1, "GetPartnerList", stores(Json::array({store("1001", "A"), store("1013", "B")})));
    Json sent = lastParameters("GetPartnerList");
    EXPECT_EQ(sent["groupid"], "21");
    EXPECT_EQ(sent["pageSize"], "10");
    EXPECT_EQ(sent["pageIndex"], "1");
    EXPECT_EQ(sent["msisdn"], "13838371234");
    EXPECT_EQ(names(*screen), (std::vector<std::string>{"A", "B"}));

    // An empty chain shows an alert instead of a toast. Tapping its button pops this second
    // screen, which leaves the first screen on top again.
    auto empty = open(1, "GetPartnerList", stores(Json::array()));
    auto alert = topAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message(), std::optional<std::string>("暂无其他店铺！"));
    driver->tapAlertButton("我知道了");
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), screen);
}

TEST_F(OtherStoresViewControllerTest, TheChainsStoresAreAskedWithEveryKeyInItsSignedOrder) {
    logIn();
    open(1, "GetPartnerList", stores(Json::array({store("1001", "A")})));
    const Json expected = {
        {"msisdn", "13838371234"},
        {"longitude", "116.374200"},
        {"latitude", "39.907400"},
        {"provincecode", ""},
        {"citycode", ""},
        {"bizzonecode", ""},
        {"districtcode", ""},
        {"category", "0"},
        {"subcategory", "0"},
        {"ordertype", "1"},
        {"isasc", "false"},
        {"minavgprice", "0"},
        {"maxavgprice", "0"},
        {"groupid", "21"},
        {"pageSize", "10"},
        {"pageIndex", "1"},
        {"imei", "device-1"},
        {"ua", Device::current().model()},
        {"keyword", ""},
        {"platform", "ios"},
        {"source", "3"},
    };
    const Json sent = lastParameters("GetPartnerList");
    EXPECT_EQ(sent, expected);
    // The first check compares the content. Comparing the serialized text also makes the check
    // depend on the order of the keys.
    EXPECT_EQ(sent.dump(), expected.dump()) << "the keys in the order the form is signed";
}

// A refusing answer (`result` "0") shows the failure toast and leaves the list empty.
TEST_F(OtherStoresViewControllerTest, FailuresKeepTheListAndOtherSourcesLoadNothing) {
    auto refused = open(2, "GetPartnerByProductID", Json{{"result", "0"}});
    expectToast("加载失败");
    EXPECT_TRUE(refused->storeslist.empty());

    const size_t before = server.requestCount();
    auto none = std::make_shared<OtherStoresViewController>();
    none->source = 3;
    show(none);
    settleAnswers();
    // The request count taken before showing the screen must be unchanged once every answer has
    // settled.
    EXPECT_EQ(server.requestCount(), before) << "another source loads nothing";
}

TEST_F(OtherStoresViewControllerTest, DistanceTexts) {
    // Up to 1000 the text is whole metres. Above 1000 it is km with one decimal, e.g. 1500 gives
    // "1.5km". Above 10000 it is ">10km".
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "0m"}, {1000, "1000m"}, {1001, "1.0km"}, {1500, "1.5km"}, {10000, "10.0km"}, {10001, ">10km"}};
    for (const auto& [metres, text] : cases) EXPECT_EQ(OtherStoresCell::distanceText(metres), text);
}

}  // namespace
