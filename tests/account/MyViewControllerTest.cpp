/*
 * Drives the My tab through MyTabTest's scripted launch and checks four things: what its four
 * loads send, how their answers reach the login record, the login cache, the shared context and
 * the header and list cells, and when the screen reloads. Tests change the harness answers before
 * or after openMyTab, or call the screen's load methods directly. They read results back through
 * header() and row(), which ask the live table for its cells. One test holds requests and answers
 * them late to show that answers arriving after the login changed are dropped. The last tests
 * check the list cell's badge and the layout resources on their own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "account/MyListCell.h"
#include "account/NewProfileCell.h"
#include "account/MyTabTest.h"
#include "model/ConsumerInfo.h"
#include "orders/MyWaitingVoucherViewController.h"
#include "orders/ThumbCouponViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/kits/WebImageCache.h"
#include "platform/ui/Button.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/TextMeasure.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"
#include "wealth/ScoreListViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

// Adds cell lookups on the My screen's table and a combined count of its four loads.
class MyViewControllerTest : public MyTabTest {
  protected:
    std::shared_ptr<NewProfileCell> header() {
        // The header is the cell at section 0, row 0; dynamic_pointer_cast yields null if the
        // table returns a cell of another type, which the callers' ASSERT_TRUE or dereference then
        // exposes.
        return std::dynamic_pointer_cast<NewProfileCell>(myScreen()->mTableView->cellForRowAtIndexPath({0, 0}));
    }
    std::shared_ptr<MyListCell> row(int section, int row) {
        // The list rows used below sit in sections 1 to 3; a row of another cell type comes back
        // null.
        return std::dynamic_pointer_cast<MyListCell>(myScreen()->mTableView->cellForRowAtIndexPath({section, row}));
    }
    // The four loads counted together.
    size_t loads() const {
        // Each load is counted per action, so one full reload of the screen raises this sum by
        // exactly 4.
        return sent("GetCustomerInfo") + sent("GetCustomerWealth") + sent("GetFeeGPRS") + sent("GetIntegral");
    }
};

TEST_F(MyViewControllerTest, TheCustomerRecordBecomesTheLoginAndTheCachedLogin) {
    // The avatar is placed in the image cache before launch so that the check at the end can show
    // opening the tab evicts it.
    WebImageCache::shared().storeImage(Image::filled({10, 10}, Color::red()), {},
                                       customerAnswer()["iconurl"].get<std::string>());
    auto screen = openMyTab();

    // The customer request carries the id as the string "5021", while the points request below
    // carries it as the number 5021, so both forms are pinned.
    const Json customer = *server.lastRequest("GetCustomerInfo")->reqJson;
    EXPECT_EQ(customer, (Json{{"customerid", "5021"}, {"version", "1.0.0"}}));
    EXPECT_EQ((*server.lastRequest("GetCustomerWealth")->reqJson)["customerid"], "5021");
    EXPECT_EQ(*server.lastRequest("GetFeeGPRS")->reqJson,
              (Json{{"customerid", "5021"}, {"msisdn", kPhone}, {"version", "1.0.0"}}));
    const Json points = *server.lastRequest("GetIntegral")->reqJson;
    EXPECT_EQ(points["customerid"], 5021) << "a number here";
    EXPECT_EQ(points["msisdn"], kPhone);
    EXPECT_EQ(points["source"], "3");

    // The customer answer replaces the stored login with a ConsumerInfo that the screen shares,
    // not a copy.
    auto login = std::dynamic_pointer_cast<ConsumerInfo>(app->loginInfo());
    ASSERT_TRUE(login);
    EXPECT_EQ(login, screen->consumerInfo);
    EXPECT_EQ(login->nickName, "小莉");
    EXPECT_EQ(login->couponNum, 7);
    EXPECT_EQ(login->phonenum, kPhone) << "kept from the login the answer replaces";
    EXPECT_EQ(login->passWord, kPassword);
    // The cache holds the customer answer with its id turned into a string, the same shape the
    // requests use.
    Json cached = customerAnswer();
    cached["customerid"] = "5021";
    EXPECT_EQ(CacheUtil::readCacheOfType("cache_login_info.plist"), cached);
    EXPECT_FALSE(WebImageCache::shared().imageFromMemoryCacheForKey(customerAnswer()["iconurl"].get<std::string>()))
        << "the avatar is fetched anew";
    // The points answer updates the shared context: its value becomes the score and its carrier
    // flag "1" makes isMobile true.
    EXPECT_EQ(AppContext::sharedContext()->scoreValue(), "1280");
    EXPECT_TRUE(AppContext::sharedContext()->isMobile());
}

TEST_F(MyViewControllerTest, TheHeaderShowsTheCustomerAndTheCarrierFigures) {
    openMyTab();
    auto cell = header();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->nameLabel->text(), "小莉");
    EXPECT_EQ(cell->levelLabel->text(), "Level2");
    EXPECT_EQ(cell->sexImage->image()->name(), "icon_female");
    // The sex icon sits 15 points right of the name label's right edge, at y 25, 16 by 16.
    EXPECT_EQ(cell->sexImage->frame(), (Rect{cell->nameLabel->frame().maxX() + 15, 25, 16, 16}));
    EXPECT_FALSE(cell->corviaShowView->isHidden());
    EXPECT_EQ(cell->MLabel->text(), "1280");
    // The fee 15.5 is shown with two decimals, and 1048576 of data is shown as 1.00M; the debt
    // case below shows 3145728 as 3.00M, three times as much.
    EXPECT_EQ(cell->FeeLabel->text(), "余额 15.50 元");
    EXPECT_EQ(cell->GPRSLabel->text(), "1.00M");
    // The badge on row (1, 0) shows couponnum, 7 here; row (3, 0) follows tuannocommentnum, which
    // is 0 and so hides it.
    EXPECT_EQ(row(1, 0)->noticeNumLabel->text(), "7");
    EXPECT_FALSE(row(1, 0)->noticeNumLabel->isHidden());
    EXPECT_TRUE(row(3, 0)->noticeNumLabel->isHidden()) << "no deal awaits a review";
    // Section 2 has three rows, and only its last one hides the separator.
    EXPECT_EQ(row(2, 2)->despLine->alpha(), 0) << "the last row of its section";
    EXPECT_EQ(row(2, 1)->despLine->alpha(), 1);
    EXPECT_TRUE(row(2, 0)->noticeNumLabel->isHidden());
}

TEST_F(MyViewControllerTest, FeeAndDataFollowAcceptedAnswersAndARefusalKeepsThem) {
    struct Case {
        const char* name;
        Json answer;
        std::string fee, data;
    };
    // The cases run in order on one screen, so a case that keeps text keeps whatever the case
    // before it left: the refusal keeps the opening figures, and the -1 of data keeps the 0.00M
    // from the case above it.
    const Case cases[] = {
        {"refused", {{"result", "0"}, {"notice", "忙"}}, "余额 15.50 元", "1.00M"},
        {"debt", {{"result", "1"}, {"feevalue", -3}, {"gprsvalue", 3145728}}, "欠费 3.00 元", "3.00M"},
        {"nothing known", {{"result", "1"}}, "余额 0.00 元", "0.00M"},
        {"data unknown", {{"result", "1"}, {"feevalue", 1}, {"gprsvalue", -1}}, "余额 1.00 元", "0.00M"},
    };
    openMyTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.answerJson("GetFeeGPRS", c.answer);
        // Waiting for the next request number, not just any request, keeps an earlier case's
        // answer from being mistaken for this one.
        const size_t n = sent("GetFeeGPRS") + 1;
        myScreen()->loadMyCost();
        waitFor("GetFeeGPRS", n);
        EXPECT_EQ(header()->FeeLabel->text(), c.fee);
        EXPECT_EQ(header()->GPRSLabel->text(), c.data) << "a negative amount keeps the last text";
    }
}

TEST_F(MyViewControllerTest, AnswersForALoginThatHasEndedChangeNothing) {
    const char* loads[] = {"GetCustomerInfo", "GetCustomerWealth", "GetFeeGPRS", "GetIntegral"};
    struct Case {
        const char* name;
        std::function<void()> end;
        // The customer id expected to be logged in afterwards, or nullopt when nobody is.
        std::optional<int> loggedIn;
    };
    const Case cases[] = {
        {"logged out", [this] { app->showLogin(); }, std::nullopt},
        {"another customer",
         [this] {
             Json other = loginAnswer();
             other["customerid"] = "6000";
             CacheUtil::writeCache(other, "cache_login_info.plist");
             app->setLoginInfo(LoginInfo::loginInfoWithdic(other));
         },
         6000},
    };
    openMyTab();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The login is restored before each case because the first case logs out.
        app->setLoginInfo(LoginInfo::loginInfoWithdic(loginAnswer()));
        // Held requests stay unanswered until respondJson releases them, so the login can end
        // while all four are in flight.
        for (const char* action : loads) server.hold(action);
        const size_t before = server.requestCount();
        NotificationCenter::defaultCenter().postNotificationName("login_success");
        // Four new requests means one per load, all triggered by the login notice.
        ASSERT_TRUE(pumpUntil([&] { return server.requestCount() >= before + 4; }));
        c.end();
        // The cache snapshot is taken after the login ended, so the comparison below shows that
        // the late answers wrote nothing.
        const auto cached = CacheUtil::readCacheOfType("cache_login_info.plist");

        Json stranger = customerAnswer();
        stranger["nickname"] = "别人";
        const std::map<std::string, Json> answers = {
            {"GetCustomerInfo", stranger},
            {"GetCustomerWealth", {{"result", "1"}, {"amountgold", 9}}},
            {"GetFeeGPRS", {{"result", "1"}, {"feevalue", 99}, {"gprsvalue", 0}}},
            {"GetIntegral", {{"result", "1"}, {"integralvalue", "7777"}, {"iscorviayidongmobile", "1"}}},
        };
        for (const char* action : loads) {
            server.stopHolding(action);
            // Each held request is answered by its index with figures that would change every
            // check below if they were applied.
            server.respondJson(server.lastRequest(action)->index, answers.at(action));
        }
        settle();
        auto login = app->loginInfo();
        EXPECT_EQ(login ? std::optional<int>(login->customerId) : std::nullopt, c.loggedIn);
        EXPECT_EQ(CacheUtil::readCacheOfType("cache_login_info.plist"), cached);
        EXPECT_EQ(myScreen()->consumerInfo->nickName, "小莉");
        // Still the figure from the opening wealth answer of 3, 5 and 7, not from the late one.
        EXPECT_EQ(myScreen()->wealthFigure(), 357);
        EXPECT_EQ(header()->FeeLabel->text(), "余额 15.50 元");
        EXPECT_EQ(AppContext::sharedContext()->scoreValue(), "1280");
    }
}

TEST_F(MyViewControllerTest, CustomersOfOtherCarriersSeeNoPanelAndMenOrUnknownSeeTheMaleIcon) {
    customer["sex"] = 0;
    customer["couponnum"] = 0;
    customer["tuannocommentnum"] = 4;
    // The whole points answer is replaced, dropping the carrier flag, which hides the panel.
    points = Json{{"result", "1"}, {"integralvalue", 0}};
    openMyTab();
    EXPECT_TRUE(header()->corviaShowView->isHidden());
    EXPECT_EQ(header()->sexImage->image()->name(), "icon_male");
    EXPECT_TRUE(row(1, 0)->noticeNumLabel->isHidden());
    EXPECT_EQ(row(3, 0)->noticeNumLabel->text(), "4");
    EXPECT_FALSE(row(3, 0)->noticeNumLabel->isHidden());
}

TEST_F(MyViewControllerTest, ALongNicknameIsCutTo200PointsWithTheIconBesideIt) {
    customer["nickname"] = "一个非常非常非常非常非常长的昵称";
    openMyTab();
    // Guards the premise: without a nickname wider than 200 points at 17 points, the cap below
    // would not be tested.
    ASSERT_GT(TextMeasure::lineWidth("一个非常非常非常非常非常长的昵称", Font::systemFont(17)), 200);
    EXPECT_EQ(header()->nameLabel->frame().size.width, 200);
    // 215 is the 200-point cap plus the 15-point gap the header test shows.
    EXPECT_EQ(header()->sexImage->frame().origin.x, header()->nameLabel->frame().origin.x + 215);
}

TEST_F(MyViewControllerTest, OnlySomeScreensSpareTheReloadOnTheWayBack) {
    openMyTab();
    size_t before = loads();

    driver->chooseRow("待付款订单");
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<MyWaitingVoucherViewController>());
    driver->swipeBack();
    advance(0.35);
    settle();
    // The unpaid list fetches the customer record once itself.
    EXPECT_EQ(loads(), before + 1 + 4) << "back from the unpaid orders reloads";

    driver->chooseRow("团购券");
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<ThumbCouponViewController>());
    settle();
    before = loads();  // after the voucher list's own request for the customer record
    driver->swipeBack();
    advance(0.35);
    settle();
    EXPECT_EQ(loads(), before) << "back from the vouchers does not";

    // Leaving and returning through the tab bar reloads again, so the voucher list spares only the
    // one return.
    driver->chooseTab(0);
    driver->chooseTab(2);
    settle();
    EXPECT_EQ(loads(), before + 4) << "the appearance after that does";
}

TEST_F(MyViewControllerTest, ThePointsButtonOpensTheHistoryAndLoginSuccessReloadsEverything) {
    openMyTab();
    // The points button is the last subview of the carrier panel.
    driver->tap(header()->corviaShowView->subviews().back());
    advance(0.35);
    EXPECT_TRUE(driver->topScreen<ScoreListViewController>());

    // One baseline serves both actions here: each has been sent once since the tab opened.
    const size_t before = sent("GetCustomerInfo");
    NotificationCenter::defaultCenter().postNotificationName("login_success");
    settle();
    EXPECT_EQ(sent("GetCustomerInfo"), before + 1) << "also while the screen is not in front";
    EXPECT_EQ(sent("GetFeeGPRS"), before + 1);
}

TEST_F(MyViewControllerTest, RefusedAndFailedLoadsKeepWhatTheScreenHolds) {
    openMyTab();
    auto kept = app->loginInfo();
    // A result of "0" is a refusal: it must leave the login and the wealth figure alone and raise
    // no alert.
    server.answerJson("GetCustomerInfo", Json{{"result", "0"}, {"notice", "忙"}});
    server.answerJson("GetCustomerWealth", Json{{"result", "0"}});
    const size_t customers = sent("GetCustomerInfo") + 1;
    const size_t wealths = sent("GetCustomerWealth") + 1;
    myScreen()->loadConsumerInfo();
    myScreen()->loadMyWealth();
    waitFor("GetCustomerInfo", customers);
    waitFor("GetCustomerWealth", wealths);
    EXPECT_EQ(app->loginInfo(), kept);
    EXPECT_EQ(myScreen()->wealthFigure(), 357);
    EXPECT_TRUE(PopupRegistry::alerts().empty());

    // A 500 answer with a plain-text body stands for a failed request, which unlike a refusal
    // raises an alert.
    server.answer("GetCustomerWealth", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    server.answer("GetFeeGPRS", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt});
    myScreen()->loadMyWealth();
    myScreen()->loadMyCost();
    settle();
    auto alerts = PopupRegistry::alerts();
    ASSERT_EQ(alerts.size(), 2u) << "one for each failed request";
    EXPECT_EQ(alerts[0]->title(), "提示");
    EXPECT_EQ(alerts[0]->message(), "网络不给力！");
    EXPECT_EQ(header()->FeeLabel->text(), "余额 15.50 元");
}

TEST_F(MyViewControllerTest, LoggedOutTheScreenAsksNothing) {
    // No login is stored before this launch, so the app starts logged out.
    launch();
    advance(3.5);
    settle();
    // The Home screen asks for the points whoever is logged in; the My tab does not.
    const size_t before = sent("GetCustomerInfo") + sent("GetIntegral");
    auto screen = myScreen();
    // view() loads the screen before viewWillAppear so that the appearance path runs without
    // choosing the tab.
    screen->view();
    screen->viewWillAppear(false);
    settle();
    EXPECT_EQ(sent("GetCustomerInfo") + sent("GetIntegral"), before);
}

TEST_F(MyViewControllerTest, TheSecondBadgeCountsUpTo99) {
    struct Case {
        int count;
        std::string title;
        bool hidden;
    };
    // Zero and negative counts hide the badge and show "0"; anything above 99 shows "99+".
    const Case cases[] = {{0, "0", true}, {-2, "0", true}, {5, "5", false}, {99, "99", false},
                          {100, "99+", false}, {250, "99+", false}};
    // The cell is loaded straight from its layout resource; no screen is needed for the badge.
    auto cell = LayoutResource::loadFirst<MyListCell>("MyListCell");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        cell->setNewCount(c.count);
        EXPECT_EQ(cell->detailButton->titleForState(ControlState::Normal), c.title);
        EXPECT_EQ(cell->detailButton->isHidden(), c.hidden);
    }
    // A badge 20 points high stays square for a narrow title and widens for a wide one.
    cell->detailButton->setFrame({262, 16, 20, 20});
    cell->setNewCount(5);
    EXPECT_EQ(cell->detailButton->frame().size.width, 20);
    cell->detailButton->titleLabel()->setFont(Font::systemFont(40));
    cell->setNewCount(100);
    const double wide = TextMeasure::lineWidth("99+", Font::systemFont(40));
    // At 20 points "5" fits and the width stays 20; at 40 points "99+" does not, so the badge
    // takes the measured width plus 4.
    EXPECT_EQ(cell->detailButton->frame().size.width, wide + 4);
}

TEST_F(MyViewControllerTest, EveryLayoutBinds) {
    // checkAll lists the layout resources whose bindings fail, so an empty list means each one
    // bound.
    EXPECT_TRUE(LayoutResource::checkAll().empty());
}

}  // namespace
