/*
 * Tests the More tab's main screen: its table sections, the screen each row opens, feedback that
 * waits for a login, logout, the hotline rows, and the alerts for a refused "GetApp" answer. The
 * fixture queues an empty app list for every test. open() shows a new screen and waits for its one
 * "GetApp" request. backTo() pops until a given screen is on top, and backToStart() pops to the
 * container's root so a fresh screen can be opened.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "merchants/ShakeMeViewController.h"
#include "more/AboutUsViewController.h"
#include "more/FeedBackViewController.h"
#include "more/InvitationViewController.h"
#include "more/PreferenceViewCell.h"
#include "more/PreferenceViewCell2.h"
#include "more/MoreTest.h"
#include "more/PreferenceViewController.h"
#include "more/QRCodeScannerViewController.h"
#include "more/SettingViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableView.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

class PreferenceViewControllerTest : public MoreTest {
  protected:
    void SetUp() override {
        MoreTest::SetUp();
        // Queued in SetUp so every open() gets an accepted answer unless a test queues another.
        server.answerJson("GetApp", Json{{"result", "1"}, {"info", Json::array()}});
    }
    std::shared_ptr<PreferenceViewController> open() {
        auto screen = std::make_shared<PreferenceViewController>();
        const size_t before = requestCount("GetApp");
        show(screen);
        // Waiting for one request more than before lets a test open the screen several times.
        EXPECT_TRUE(pumpUntil([&] { return requestCount("GetApp") == before + 1; }));
        settleAnswers();
        return screen;
    }
    static std::vector<int> rowsPerSection(PreferenceViewController& screen) {
        std::vector<int> rows;
        auto& table = *screen.gTableView;
        for (int s = 0; s < table.numberOfSections(); ++s) rows.push_back(table.numberOfRowsInSection(s));
        return rows;
    }
    // Back to the root of the window's container.
    void backToStart() {
        navigation->popToRootViewControllerAnimated(false);
        pump();
    }
    void backTo(const std::shared_ptr<ViewController>& screen) {
        // Pops one screen at a time, with animation off, until the given screen is on top.
        while (navigation->topViewController() && navigation->topViewController() != screen)
            navigation->popViewControllerAnimated(false);
        pump();
    }
};

TEST_F(PreferenceViewControllerTest, LoggedOutTheTabListsItsRowsWithoutTheLogoutButtons) {
    auto screen = open();
    // Logged out there are four sections of 2, 1, 4 and 0 rows; after a login a fifth section
    // holds the single logout row, as later tests check.
    EXPECT_EQ(rowsPerSection(*screen), (std::vector<int>{2, 1, 4, 0}));
    const std::string text = driver->screenText();
    for (const char* title : {"扫一扫", "摇一摇", "邀请好友使用Quorvi", "意见反馈", "设置", "关于我们", "客服  400-660-0371"})
        EXPECT_NE(text.find(title), std::string::npos) << title;
    EXPECT_FALSE(driver->exists(By::text("退出帐户")));
    EXPECT_FALSE(driver->exists(By::text("退出当前帐户")));
    // The app list request carries only the device type.
    EXPECT_EQ(lastParameters("GetApp"), (Json{{"devicetype", "iphone"}}));
}

TEST_F(PreferenceViewControllerTest, EachRowOpensItsScreenOnTheOuterContainer) {
    logIn();
    auto screen = open();
    struct Case {
        IndexPath row;
        std::function<bool(const std::shared_ptr<ViewController>&)> isExpected;
    } cases[] = {
        {{0, 0}, [](auto top) { return !!std::dynamic_pointer_cast<QRCodeScannerViewController>(top); }},
        {{0, 1}, [](auto top) { return !!std::dynamic_pointer_cast<ShakeMeViewController>(top); }},
        {{1, 0}, [](auto top) { return !!std::dynamic_pointer_cast<InvitationViewController>(top); }},
        {{2, 0}, [](auto top) { return !!std::dynamic_pointer_cast<FeedBackViewController>(top); }},
        {{2, 1}, [](auto top) { return !!std::dynamic_pointer_cast<SettingViewController>(top); }},
        {{2, 2}, [](auto top) { return !!std::dynamic_pointer_cast<AboutUsViewController>(top); }},
    };
    for (const auto& c : cases) {
        // The trace shows the section times ten plus the row, so the index path {2, 1} reads 21.
        SCOPED_TRACE(c.row.section * 10 + c.row.row);
        driver->chooseRow(c.row);
        advance(0.5);
        EXPECT_TRUE(c.isExpected(driver->topScreen()));
        // Going back to this screen rather than the root keeps the next row on the same table.
        backTo(screen);
    }
}

TEST_F(PreferenceViewControllerTest, FeedbackWhileLoggedOutAsksForALoginAndOpensAfterAnyLaterLogin) {
    auto screen = open();
    driver->chooseRow(IndexPath{2, 0});
    advance(0.5);
    EXPECT_TRUE(navigation->presentedViewController()) << "the login screen";
    // flag 1 records that feedback is wanted once a login happens.
    EXPECT_EQ(screen->flag, 1);
    navigation->dismissViewControllerAnimated(false, {});
    pump();
    EXPECT_EQ(screen->flag, 1) << "a cancelled login keeps the wish";

    logIn();
    // The login notification opens feedback and clears the flag; dismissing the login screen alone
    // kept it at 1.
    NotificationCenter::defaultCenter().postNotificationName("login_success");
    advance(0.5);
    EXPECT_TRUE(driver->topScreen<FeedBackViewController>());
    EXPECT_EQ(screen->flag, 0);
    EXPECT_EQ(rowsPerSection(*screen), (std::vector<int>{2, 1, 4, 0, 1})) << "the logout row shows";
}

TEST_F(PreferenceViewControllerTest, LogoutDropsTheLoginItsCacheAndTheMicroBlogAuthorisationsAndSendsNothing) {
    logIn();
    // The session, the cache file and both authorisation keys are set up so the test can see
    // logout clearing each one.
    CacheUtil::writeCache(Json{{"result", "1"}, {"customerid", "7"}}, "cache_login_info.plist");
    auto& defaults = UserDefaults::standardUserDefaults();
    defaults.setString("token-a", ShareKit::kMicroBlogAuthorizationKey);
    defaults.setString("token-b", ShareKit::kSecondMicroBlogAuthorizationKey);
    auto screen = open();
    EXPECT_EQ(rowsPerSection(*screen), (std::vector<int>{2, 1, 4, 0, 1}));
    // The logout row is 70 points tall, while the layout's cells are 40.
    EXPECT_EQ(screen->gTableView->rectForRowAtIndexPath(IndexPath{4, 0}).size.height, 70);

    driver->tap(By::text("退出帐户"));
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("您确定要注销么？"));
    // Cancelling the confirmation keeps the login.
    answerAlert("取消");
    EXPECT_TRUE(LoginSession::loginInfo());

    // Counting requests now shows that logging out sends nothing to the server.
    const size_t requests = server.requests().size();
    driver->tap(By::text("退出帐户"));
    answerAlert("注销");
    EXPECT_FALSE(LoginSession::loginInfo());
    EXPECT_FALSE(CacheUtil::readCacheOfType("cache_login_info.plist"));
    EXPECT_FALSE(defaults.stringForKey(ShareKit::kMicroBlogAuthorizationKey));
    EXPECT_FALSE(defaults.stringForKey(ShareKit::kSecondMicroBlogAuthorizationKey));
    EXPECT_EQ(rowsPerSection(*screen), (std::vector<int>{2, 1, 4, 0}));
    EXPECT_EQ(server.requests().size(), requests);
    EXPECT_EQ(driver->topScreen(), screen);
}

TEST_F(PreferenceViewControllerTest, TheTwoRowsAreLaidOutAlikeEachUnderItsOwnIdentifier) {
    struct Case {
        const char* layout;
        const char* identifier;
        bool logoutRow;
    };
    const Case cases[] = {
        {PreferenceViewCell::kLayout, "preferenceCellidentifer", false},
        {PreferenceViewCell2::kLayout, "PreferenceViewCell2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // check returns the layout's problems; an empty list means there are none.
        EXPECT_EQ(LayoutResource::check(c.layout), std::vector<std::string>{});
        auto cell = LayoutResource::loadFirst<PreferenceViewCell>(c.layout);
        ASSERT_TRUE(cell);
        // A shared identifier would hand a plain row the logout row's button, or the other way round.
        EXPECT_EQ(cell->reuseIdentifier(), c.identifier);
        // Both layouts load as PreferenceViewCell, but only the second loads as
        // PreferenceViewCell2.
        EXPECT_EQ(std::dynamic_pointer_cast<PreferenceViewCell2>(cell) != nullptr, c.logoutRow);
        EXPECT_DOUBLE_EQ(cell->frame().size.height, 40);
        ASSERT_TRUE(cell->dataLabel && cell->phoneLabel && cell->iconImageView);
        EXPECT_DOUBLE_EQ(cell->phoneLabel->frame().origin.x, 200);
    }
}

TEST_F(PreferenceViewControllerTest, TheServiceRowAndTheLogoutRowBesideItsButtonCallTheHotline) {
    logIn();
    auto screen = open();
    // The service row and the logout row's body both ask to call.
    for (IndexPath row : {IndexPath{2, 3}, IndexPath{4, 0}}) {
        SCOPED_TRACE(row.section);
        const size_t before = openedURLCount();
        driver->chooseRow(row);
        auto alert = shownAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title(), std::optional<std::string>("拨打客服电话"));
        EXPECT_EQ(alert->message(), std::optional<std::string>("400-660-0371"));
        answerAlert("拨打");
        EXPECT_EQ(openedURLCount(), before + 1);
        EXPECT_EQ(lastOpenedURL(), "tel://4006600372") << "the hotline, not the number shown";
    }
    // On these models, accepting the call opens no URL and shows a toast instead.
    for (const char* model : {"iPad", "iPod touch", "iPhone Simulator"}) {
        SCOPED_TRACE(model);
        Device::current().setModel(model);
        const size_t before = openedURLCount();
        driver->chooseRow(IndexPath{2, 3});
        answerAlert("拨打");
        EXPECT_EQ(openedURLCount(), before);
        EXPECT_EQ(toastTexts(), (std::vector<std::string>{"您的设备不能打电话"}));
        // Three seconds pass before the next model, so each round's toast list holds only its own
        // entry.
        advance(3);
    }
}

TEST_F(PreferenceViewControllerTest, ARefusedAppListIsToldAtEveryAppearanceAndANetworkFailureAsSuch) {
    open();
    // The SetUp answer, whose result is the text "1", raises no alert.
    EXPECT_FALSE(shownAlert()) << "the text \"1\" is accepted";
    // Refused answers are a "0" result, the number 1 rather than the text, and no result at all.
    for (const Json& refusal : {Json{{"result", "0"}}, Json{{"result", 1}}, Json{{"notice", "x"}}}) {
        SCOPED_TRACE(refusal.dump());
        server.answerJson("GetApp", refusal);
        backToStart();
        auto screen = open();
        ASSERT_TRUE(shownAlert());
        EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("信息加载失败"));
        answerAlert("确定");

        // Told again at the next appearance.
        const size_t before = requestCount("GetApp");
        // Pushing and popping a plain screen makes this screen appear again. That sends a new
        // GetApp and, with the refusal still queued, shows the alert again.
        show(std::make_shared<BaseViewController>());
        navigation->popViewControllerAnimated(false);
        pump();
        ASSERT_TRUE(pumpUntil([&] { return requestCount("GetApp") == before + 1; }));
        settleAnswers();
        ASSERT_TRUE(shownAlert());
        answerAlert("确定");
    }

    // A network failure gets its own alert text, separate from the refusal alert.
    server.answer("GetApp", networkFailure());
    backToStart();
    open();
    ASSERT_TRUE(shownAlert());
    EXPECT_EQ(shownAlert()->message(), std::optional<std::string>("网络不给力！"));
}

}  // namespace
