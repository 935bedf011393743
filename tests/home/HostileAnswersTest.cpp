// Answers a broken or hostile server sends, at launch, on Home and at login: each is a
// failed request on the screen's failure path, never a crash, a hang or an empty alert.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "HomeTest.h"
#include "account/LoginViewController.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Label.h"
#include "shell/GroupPurchaseTableViewCell.h"

using namespace platform;
using namespace quorvi;

namespace {

class HostileAnswersTest : public HomeTest {
  protected:
    void TearDown() override {
        HttpClient::shared().setIdleTimeout(HttpClient::kDefaultIdleTimeout);
        HttpClient::shared().setMaxBodySize(HttpClient::kDefaultMaxBodySize);
        HomeTest::TearDown();
    }

    // About 60,000 levels in 120 KB: enough to overflow any recursive copy or writer.
    static HarnessAnswer deeplyNested() {
        return HarnessAnswer{200, "application/json", std::string(60000, '[') + std::string(60000, ']'), {}, {}};
    }

    bool shows(const std::string& part) { return driver().screenText().find(part) != std::string::npos; }

    // The login screen from the My tab, the form filled.
    void openLogin() {
        driver().chooseTab(2);
        advance(0.35);
        ASSERT_TRUE(driver().topScreen<LoginViewController>());
        driver().type(By::outlet("usernameField"), "13812345678");
        driver().type(By::outlet("passwordField"), "secret");
    }
};

TEST_F(HostileAnswersTest, ADeeplyNestedAnswerAtLaunchAndOnHomeIsAFailedRequest) {
    server.answerDefault(deeplyNested());  // every start-up request, the deal list among them
    auto home = launchHome();
    ASSERT_TRUE(home);
    waitForListAnswer(1);
    EXPECT_TRUE(home->dataArray().empty());
    EXPECT_FALSE(shows("progress")) << driver().screenText();
    EXPECT_TRUE(driver().topScreen<HomeViewController>());
}

TEST_F(HostileAnswersTest, AtLoginEveryHostileAnswerEndsInTheNetworkFailureToast) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"nested 60,000 deep", [&] { server.answer("LoginClient", deeplyNested()); }},
        {"an accepted empty body",
         [&] { server.answer("LoginClient", HarnessAnswer{200, "application/json", "", {}, {}}); }},
        {"an answer over the size bound",
         [&] {
             HttpClient::shared().setMaxBodySize(64 * 1024);
             server.answer("LoginClient",
                           HarnessAnswer::json({{"result", "1"}, {"notice", std::string(100000, 'x')}}));
         }},
        {"a server that accepts and never answers",
         [&] {
             HttpClient::shared().setIdleTimeout(std::chrono::milliseconds(1000));
             server.hold("LoginClient");
         }},
    };
    launchHome();
    settle();
    openLogin();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        driver().tap(By::text("登录").ofClass("Button"));
        EXPECT_TRUE(shows("progress \"登录中...\"")) << driver().screenText();
        ASSERT_TRUE(pumpUntil([&] { return shows("toast \"网络不给力！\""); }, 10)) << driver().screenText();
        EXPECT_FALSE(shows("progress"));
        EXPECT_FALSE(shows("alert"));
        EXPECT_FALSE(app->loginInfo());
        EXPECT_TRUE(driver().topScreen<LoginViewController>());
        advance(3);  // the toast goes
        server.stopHolding("LoginClient");
        HttpClient::shared().setIdleTimeout(HttpClient::kDefaultIdleTimeout);
        HttpClient::shared().setMaxBodySize(HttpClient::kDefaultMaxBodySize);
    }
}

TEST_F(HostileAnswersTest, ACountBeyondItsTypeIsClampedNeverWrapped) {
    Json answer = page(2001, 1, false);
    answer["info"][0]["ordernumber"] = 1e20;
    server.answerJson(HomeViewController::kListAction, answer);
    auto home = launchHome();
    waitForListAnswer(1);
    ASSERT_EQ(home->dataArray().size(), 1u);
    // Row 0 is the header; the deal's row says how many bought it.
    auto cell = std::dynamic_pointer_cast<GroupPurchaseTableViewCell>(
        home->cellForRowAtIndexPath(*home->tableView(), IndexPath{0, 1}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->joinPeopleLabel->text(), "214748.36万人");
}

}  // namespace
