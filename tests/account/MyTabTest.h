#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "account/MyViewController.h"
#include "account/UpdateViewController.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "shell/AppLaunchTest.h"

// The application launched with a restored login against the harness, the platform answering
// the My tab's four loads from a script each test may replace.
class MyTabTest : public AppLaunchTest {
  protected:
    static constexpr const char* kPhone = "13812345678";
    static constexpr const char* kPassword = "secret";

    void SetUp() override {
        AppLaunchTest::SetUp();
        server.answerJson("LoginClient", loginAnswer());
    }

    void TearDown() override {
        driver.reset();
        AppLaunchTest::TearDown();
    }

    // What the platform answers for the customer: the login's fields and the account's counters.
    static platform::Json customerAnswer() {
        platform::Json answer = loginAnswer();
        answer["customerid"] = 5021;
        answer["nickname"] = "小莉";
        answer["couponnum"] = 7;
        answer["tuannocommentnum"] = 0;
        answer["iconurl"] = "http://img.quorvi.test/pictures/avatar/5021.png";
        return answer;
    }

    // Launched logged in, the My tab chosen and the answers below applied.
    std::shared_ptr<quorvi::MyViewController> openMyTab() {
        server.answerJson("GetCustomerInfo", customer);
        server.answerJson("GetCustomerWealth", wealth);
        server.answerJson("GetFeeGPRS", fee);
        server.answerJson("GetIntegral", points);
        storeLogin(loginAnswer(), std::string(kPhone), std::string(kPassword));
        launch();
        advance(3.5);
        settle();
        driver = std::make_unique<platform::UiDriver>();
        driver->chooseTab(2);
        settle();
        return myScreen();
    }

    std::shared_ptr<quorvi::MyViewController> myScreen() const {
        auto container = std::dynamic_pointer_cast<platform::NavigationController>(
            app->tabbarController()->viewControllers().at(2));
        return std::dynamic_pointer_cast<quorvi::MyViewController>(container->viewControllers().front());
    }

    // The personal-information screen opened from the header, its push finished.
    std::shared_ptr<quorvi::UpdateViewController> openProfile() {
        openMyTab();
        driver->tap(platform::By::text("编辑"));
        advance(0.35);
        return driver->topScreen<quorvi::UpdateViewController>();
    }

    size_t sent(const std::string& action) const { return server.requests(action).size(); }

    // Waits for the request number n of the action and for its answer to be applied.
    void waitFor(const std::string& action, size_t n = 1) {
        ASSERT_TRUE(pumpUntil([&] { return sent(action) >= n; })) << action;
        settle();
    }

    bool shows(const std::string& part) const { return driver->screenText().find(part) != std::string::npos; }

    std::unique_ptr<platform::UiDriver> driver;
    // What the platform answers the My tab's loads with when it opens.
    platform::Json customer = customerAnswer();
    platform::Json wealth = {{"result", "1"}, {"amountgold", 3}, {"amountsilver", 5}, {"amountcopper", 7}};
    platform::Json fee = {{"result", "1"}, {"feevalue", 15.5}, {"gprsvalue", 1048576}};
    platform::Json points = {{"result", "1"}, {"integralvalue", "1280"}, {"iscorviayidongmobile", "1"}};
};
