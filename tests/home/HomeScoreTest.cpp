/*
 * Drives the Home screen's points request and new-client check against the scripted server, then
 * checks what was sent and what the screen and the shared context keep. Each test sets its answers
 * before launching or reloading. It then waits for the request count for that action to grow and
 * calls settle, so the answer is applied before anything is asserted. Points answers are mirrored
 * into AppContext. The number of update offers is kept in the cache under kAlertCountKey, and a
 * launch reads that count to decide whether to check at all. The last test checks where the points
 * line sits on a tall screen.
 */
#include <gtest/gtest.h>

#include "home/HomeTest.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/Application.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/PopupRegistry.h"
#include "service/AppContext.h"
#include "service/CacheUtil.h"

using namespace platform;
using namespace quorvi;

namespace {

// Fixture adding login, alert and version-answer helpers to the shared Home launch fixture.
class HomeScoreTest : public HomeTest {
  protected:
    // A customer restored at start-up whose silent re-login the platform accepts.
    void loggedInAtStart() {
        // The login is stored before launch so that start-up restores it, and the same answer is
        // queued so the silent re-login succeeds and carries that customer's id.
        storeLogin(loginAnswer(), "13812345678", "secret");
        server.answerJson("LoginClient", loginAnswer());
    }

    // Takes only the most recently shown popup, so this is null both when nothing is shown and
    // when the top popup is not an alert.
    static std::shared_ptr<AlertView> shownAlert() {
        auto shown = PopupRegistry::shown();
        return shown.empty() ? nullptr : std::dynamic_pointer_cast<AlertView>(shown.back());
    }

    // Builds a version-check answer; enable becomes the string "1" or "0", and the update URL and
    // note feed the alert and the button that opens the link.
    static Json versionAnswer(const std::string& result, bool enable) {
        return {{"result", result},
                {"info",
                 {{{"enable", enable ? "1" : "0"},
                   {"updateurl", "http://m.quorvi.test/download/ios"},
                   {"updatenote", "修复若干问题"}}}}};
    }

    // Waiting for the first request only proves it was sent; settle then lets its answer reach the
    // screen.
    void waitFor(const std::string& action) {
        ASSERT_TRUE(pumpUntil([&] { return !server.requests(action).empty(); }));
        settle();
    }
};

TEST_F(HomeScoreTest, NobodyLoggedInStillAsksForPointsAndShowsTheLoginLink) {
    server.answerJson(HomeViewController::kScoreAction, {{"result", "0"}, {"notice", "用户不存在"}});
    auto screen = launchHome();
    waitFor(HomeViewController::kScoreAction);

    auto sent = server.lastRequest(HomeViewController::kScoreAction);
    ASSERT_TRUE(sent && sent->reqJson);
    // With no login the phone field is empty and customerid is the number 0, while the version
    // check sends customerid as the string "0".
    const Json expected = {{"msisdn", ""},
                           {"imei", Device::current().identifier()},
                           {"version", "1.0.0"},
                           {"source", "3"},
                           {"customerid", 0}};
    EXPECT_EQ(*sent->reqJson, expected);
    EXPECT_FALSE(screen->dengluchakan->isHidden());
    EXPECT_NE(driver().screenText().find("label \"登录查看\""), std::string::npos);
    EXPECT_FALSE(screen->isMobile);
}

TEST_F(HomeScoreTest, ALoggedInCustomerSeesThePointsOnlyAsACarrierSubscriber) {
    loggedInAtStart();
    auto screen = launchHome();
    waitFor(HomeViewController::kScoreAction);
    ASSERT_TRUE(app->loginInfo());

    struct Case {
        const char* carrier;
        bool mobile;
        std::string label;
    };
    // The carrier flag "1" puts the value into the label; "0" leaves the plain label, although the
    // value is still stored in both cases.
    const std::vector<Case> cases = {{"0", false, "积分"}, {"1", true, "我的积分值/M值：1280"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.carrier);
        // Label and login link are reset each round so the second case cannot pass on what the
        // first one left.
        screen->scoreLabel->setText("积分");
        screen->dengluchakan->setHidden(false);
        server.answerJson(HomeViewController::kScoreAction,
                          {{"result", "1"}, {"integralvalue", 1280}, {"iscorviayidongmobile", c.carrier}});
        // Counting before the reload lets the wait below see this round's request rather than the
        // start-up one.
        const size_t sent = server.requests(HomeViewController::kScoreAction).size();
        screen->loadScore();
        ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kScoreAction).size() > sent; }));
        settle();

        // The id comes from the restored login answer, which proves the reload asks for the
        // logged-in customer.
        EXPECT_EQ(server.lastRequest(HomeViewController::kScoreAction)->reqJson->at("customerid"), 5021);
        EXPECT_TRUE(screen->dengluchakan->isHidden());
        EXPECT_EQ(screen->scoreLabel->text(), c.label);
        EXPECT_EQ(screen->scoreValue, "1280");
        EXPECT_EQ(screen->isMobile, c.mobile);
        // The shared context holds the same value and carrier flag as the screen, so other screens
        // can read them.
        EXPECT_EQ(AppContext::sharedContext()->scoreValue(), "1280");
        EXPECT_EQ(AppContext::sharedContext()->isMobile(), c.mobile);
    }
}

TEST_F(HomeScoreTest, PointsOfACustomerWhoLeftMeanwhileAreDropped) {
    loggedInAtStart();
    auto screen = launchHome();
    ASSERT_TRUE(app->loginInfo());
    waitFor(HomeViewController::kScoreAction);
    // Held requests stay unanswered until respondJson is given their index, which leaves room to
    // log out while the request is pending.
    server.hold(HomeViewController::kScoreAction);
    const size_t before = server.requests(HomeViewController::kScoreAction).size();
    screen->loadScore();
    ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kScoreAction).size() > before; }));
    // Logging out while the answer is pending must make that answer count for nobody: the label
    // keeps its reset text and 999 never reaches the shared context.
    app->setLoginInfo(nullptr);
    screen->scoreLabel->setText("积分");
    server.respondJson(server.lastRequest(HomeViewController::kScoreAction)->index,
                       {{"result", "1"}, {"integralvalue", 999}, {"iscorviayidongmobile", "1"}});
    settle();
    EXPECT_EQ(screen->scoreLabel->text(), "积分");
    EXPECT_NE(AppContext::sharedContext()->scoreValue(), "999");
}

TEST_F(HomeScoreTest, PointsAskedForNobodyDoNotKeepALaterLoginFromLoadingItsOwn) {
    server.answerJson(HomeViewController::kScoreAction,
                      {{"result", "1"}, {"integralvalue", 0}, {"iscorviayidongmobile", "0"}});
    launchHome();
    waitFor(HomeViewController::kScoreAction);
    // An accepted answer for nobody stores no value at all: scoreValue stays an empty optional
    // rather than "0".
    EXPECT_FALSE(AppContext::sharedContext()->scoreValue().has_value());

    server.answerJson(HomeViewController::kScoreAction,
                      {{"result", "1"}, {"integralvalue", 1280}, {"iscorviayidongmobile", "1"}});
    const size_t before = server.requests(HomeViewController::kScoreAction).size();
    // Setting the login and announcing success is enough to trigger a fresh points request, so the
    // earlier anonymous answer must not block it.
    app->setLoginInfo(LoginInfo::loginInfoWithdic(loginAnswer()));
    app->loginSuccess();
    ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kScoreAction).size() > before; }));
    settle();
    EXPECT_EQ(server.lastRequest(HomeViewController::kScoreAction)->reqJson->at("customerid"), 5021);
    EXPECT_EQ(AppContext::sharedContext()->scoreValue(), "1280");
}

TEST_F(HomeScoreTest, ANewerClientIsOfferedAndTheOfferCounted) {
    server.answerJson(HomeViewController::kVersionAction, versionAnswer("1", true));
    auto screen = launchHome();
    waitFor(HomeViewController::kVersionAction);

    auto sent = server.lastRequest(HomeViewController::kVersionAction);
    // The version request carries only customer, client version and device type.
    const Json expected = {{"customerid", "0"}, {"version", "1.0.0"}, {"devicetype", "ios"}};
    EXPECT_EQ(*sent->reqJson, expected);
    auto alert = shownAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->title(), "升级提示");
    EXPECT_EQ(alert->message(), "修复若干问题");
    // The offer count rises both on the screen and in the cache as soon as the alert shows, before
    // any button is tapped.
    EXPECT_EQ(screen->alertCount, 1);
    EXPECT_EQ(AppContext::sharedContext()->getCacheDataByURLKey(HomeViewController::kAlertCountKey), Json(1));

    // The update button opens the updateurl from the answer.
    driver().tapAlertButton("更新");
    EXPECT_EQ(Application::sharedApplication().openedURLs(),
              (std::vector<std::string>{"http://m.quorvi.test/download/ios"}));

    // Cancelling opens nothing but still counts.
    screen->versionUpdate("again");
    driver().tapAlertButton("取消");
    EXPECT_EQ(Application::sharedApplication().openedURLs().size(), 1u);
    // The count reaches 2 and only one URL has been opened, so cancelling counts the offer without
    // opening anything.
    EXPECT_EQ(AppContext::sharedContext()->getCacheDataByURLKey(HomeViewController::kAlertCountKey), Json(2));
}

TEST_F(HomeScoreTest, AnswersThatOfferNothingShowNothing) {
    server.answerJson(HomeViewController::kVersionAction, versionAnswer("1", false));
    auto screen = launchHome();
    waitFor(HomeViewController::kVersionAction);

    struct Case {
        const char* what;
        HarnessAnswer answer;
        bool logged;
    };
    // Only a refused check (result "0") is logged; an answer offering nothing and a 500 reply
    // leave no log line, and none of the three shows an alert.
    const std::vector<Case> cases = {
        {"no newer client", HarnessAnswer::json(versionAnswer("1", false)), false},
        {"a failed check", HarnessAnswer::json(versionAnswer("0", true)), true},
        {"no answer", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is cleared each round so the check on the failure line reflects this case alone.
        log->clear();
        server.answer(HomeViewController::kVersionAction, c.answer);
        const size_t sent = server.requests(HomeViewController::kVersionAction).size();
        screen->checkNewVerson();
        ASSERT_TRUE(pumpUntil([&] { return server.requests(HomeViewController::kVersionAction).size() > sent; }));
        settle();
        EXPECT_FALSE(shownAlert());
        EXPECT_EQ(screen->alertCount, 0);
        // No offer is made, so the count key is never written and reading it gives nothing.
        EXPECT_FALSE(AppContext::sharedContext()->getCacheDataByURLKey(HomeViewController::kAlertCountKey));
        EXPECT_EQ(log->contains("检测失败="), c.logged);
    }
}

TEST_F(HomeScoreTest, AfterThreeOffersNoCheckIsSent) {
    // A stored count of 3 before launch stops the check: no version request is sent even though an
    // offer is queued.
    AppContext::sharedContext()->setCacheData(Json(3), HomeViewController::kAlertCountKey);
    server.answerJson(HomeViewController::kVersionAction, versionAnswer("1", true));
    auto screen = launchHome();
    // The points request stands in as proof that start-up requests have gone out, because the
    // version request never comes.
    ASSERT_TRUE(pumpUntil([&] { return server.lastRequest(HomeViewController::kScoreAction).has_value(); }));
    settle();
    EXPECT_EQ(screen->alertCount, 3);
    EXPECT_TRUE(server.requests(HomeViewController::kVersionAction).empty());
}

TEST_F(HomeScoreTest, OnATallScreenThePointsLineSitsIntoTheCoverFlowBackground) {
    auto screen = launchHome();
    // 320 x 568 points at scale 2 is 640 x 1136 pixels.
    ASSERT_EQ(screen->flowBgImageView->frame(), (Rect{0, 44, 320, 250}));
    EXPECT_EQ(screen->scoreBgView->frame().origin.y, 289);
    EXPECT_EQ(screen->jingdianView->frame(), (Rect{246, 15, 52, 90}));

    // At scale 3 the screen no longer measures 640 x 1136 pixels, so the adjustment must leave the
    // frame set just before it unchanged.
    Device::current().setScale(3);
    screen->scoreBgView->setFrame(Rect{0, 200, 320, 24});
    screen->restScoreiPhone5();
    EXPECT_EQ(screen->scoreBgView->frame(), (Rect{0, 200, 320, 24}));
}

}  // namespace
