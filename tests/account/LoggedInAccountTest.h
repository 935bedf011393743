#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/NavigationController.h"
#include "shell/AppLaunchTest.h"

// The application launched past its splash with customer 5021 logged in; account screens are
// pushed on the outer navigation container.
class LoggedInAccountTest : public AppLaunchTest {
  protected:
    void TearDown() override {
        driver_.reset();
        AppLaunchTest::TearDown();
    }

    void launchLoggedIn() {
        launch();
        advance(3.5);
        settle();
        app->setLoginInfo(quorvi::LoginInfo::loginInfoWithdic(loginAnswer()));
    }

    std::shared_ptr<platform::NavigationController> shell() const { return app->navigationController(); }

    // Pushed, animated, once the transition has ended.
    template <class Screen>
    std::shared_ptr<Screen> open(std::shared_ptr<Screen> screen) {
        if (!app) launchLoggedIn();
        shell()->pushViewController(screen, true);
        advance(0.35);
        return screen;
    }

    // Waits until n requests of the action have arrived and their answers have been applied.
    void waitForRequests(const std::string& action, size_t n) {
        ASSERT_TRUE(pumpUntil([&] { return server.requests(action).size() >= n; })) << action;
        settle();
    }

    platform::Json lastSent(const std::string& action) const {
        auto request = server.lastRequest(action);
        return request && request->reqJson ? *request->reqJson : platform::Json();
    }

    static platform::Json refusal(const std::string& notice) { return {{"result", "0"}, {"notice", notice}}; }
    static platform::Json done() { return {{"result", "1"}, {"notice", ""}}; }
    static HarnessAnswer networkFailure() { return HarnessAnswer{503, "text/plain", "down", {}, std::nullopt}; }

    platform::UiDriver& driver() {
        if (!driver_) driver_ = std::make_unique<platform::UiDriver>();
        return *driver_;
    }
    bool shows(const std::string& part) { return driver().screenText().find(part) != std::string::npos; }

  private:
    std::unique_ptr<platform::UiDriver> driver_;
};
