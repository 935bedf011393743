/*
 * Gives the account tests a UI driver made after launch, a helper that logs in and pushes a
 * screen, the answers and digests that match a verification code or password, and waits and checks
 * for requests, toasts, alerts and posted notification counts. The driver exists only after
 * start(), so every helper using it needs start() or pushLoggedIn() first. TearDown drops the
 * driver before the launch harness tears the application down.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/LoginInfo.h"
#include "platform/foundation/Device.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "service/Deployment.h"
#include "service/EncryptUtil.h"
#include "service/StringAdditions.h"
#include "shell/AppLaunchTest.h"

// The application launched against the harness past its splash, with notifications recorded,
// for the account forms.
class AccountTest : public AppLaunchTest {
  protected:
    void SetUp() override {
        AppLaunchTest::SetUp();
        // A fresh shared int serves as the observer's identity; each notification delivered to it
        // appends its name to posted, which count() reads.
        observer_ = std::make_shared<int>(0);
        platform::NotificationCenter::defaultCenter().addObserver(
            observer_, "", [this](const platform::Notification& note) { posted.push_back(note.name); });
    }
    void TearDown() override {
        // The driver goes first, so it never outlives the application it drives.
        driver.reset();
        AppLaunchTest::TearDown();
    }

    void start() {
        launch();
        // The driver is created only after the launch has advanced and settled, so it starts on
        // the settled screens.
        advance(3.5);
        settle();
        driver = std::make_unique<platform::UiDriver>();
    }

    // Logged in with loginAnswer() (customer 5021) and the screen pushed on the outer container.
    template <class Screen>
    std::shared_ptr<Screen> pushLoggedIn() {
        // Launches only when no application exists yet, so a test that already started keeps its
        // state.
        if (!app) start();
        auto login = quorvi::LoginInfo::loginInfoWithdic(loginAnswer());
        // Phone and password are set on top of the decoded login so the pushed screens have them
        // to show or compare.
        login->phonenum = "13812345678";
        login->passWord = "old pass";
        app->setLoginInfo(login);
        auto screen = std::make_shared<Screen>();
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        return screen;
    }

    // What the platform answers for a code it sent.
    static platform::Json codeAnswer(const std::string& code) {
        std::string digest = *quorvi::MD5String(code);
        // The digest is upper-cased character by character; digestOf below returns it in
        // MD5String's own case.
        std::transform(digest.begin(), digest.end(), digest.begin(), [](unsigned char c) { return std::toupper(c); });
        return {{"result", "1"}, {"notice", ""}, {"code", digest}};
    }
    static std::string digestOf(const std::string& code) { return *quorvi::MD5String(code); }
    static std::string encrypted(const std::string& password) {
        // The DES key is this device's identifier followed by the deployment's password key
        // suffix.
        return *quorvi::EncryptUtil::encryptUseDES(
            password,
            platform::Device::current().identifier() + std::string(quorvi::deployment::kPasswordKeySuffix));
    }

    // Waits for the request of that action number n (from 1) and returns its parameters.
    platform::Json waitForRequest(const std::string& action, size_t n = 1) {
        // A timeout fails the test but still falls through, so the caller gets an empty Json
        // rather than a stall.
        EXPECT_TRUE(pumpUntil([&] { return server.requests(action).size() >= n; })) << action;
        settle();
        auto requests = server.requests(action);
        // Asking for n = 2 when only one request came, or when the nth had no JSON body, returns
        // an empty Json.
        if (requests.size() < n || !requests[n - 1].reqJson) return platform::Json();
        return *requests[n - 1].reqJson;
    }
    size_t sent(const std::string& action) const { return server.requests(action).size(); }

    bool shows(const std::string& part) const { return driver->screenText().find(part) != std::string::npos; }
    // The toast shown now, then gone.
    void expectToast(const std::string& text) {
        EXPECT_TRUE(shows("toast \"" + text + "\"")) << driver->screenText();
        // The 2.5 s wait lets the toast go away, so a later shows() does not find it again.
        advance(2.5);
    }
    // The alert on top has this title and message; its first button closes it.
    void expectAlert(const std::optional<std::string>& title, const std::string& message) {
        auto alerts = platform::PopupRegistry::alerts();
        ASSERT_FALSE(alerts.empty()) << "no alert for " << message << "\n" << driver->screenText();
        EXPECT_EQ(alerts.back()->title(), title);
        EXPECT_EQ(alerts.back()->message(), message);
        // The alert is closed through its first button so later checks see what was under it.
        driver->tapAlertButton(0);
    }
    int count(const std::string& name) const {
        return static_cast<int>(std::count(posted.begin(), posted.end(), name));
    }

    std::unique_ptr<platform::UiDriver> driver;
    std::vector<std::string> posted;

  private:
    std::shared_ptr<int> observer_;
};
