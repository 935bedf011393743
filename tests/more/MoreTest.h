#pragma once

#include <memory>
#include <string>

#include "coupons/CouponTest.h"
#include "platform/kits/ShareKit.h"
#include "platform/ui/Application.h"

// The merchants' window and harness for the More tab's screens, with the share kit emptied
// before and after each test.
class MoreTest : public CouponTest {
  protected:
    void SetUp() override {
        CouponTest::SetUp();
        platform::ShareKit::shared().reset();
        // The login screen is presented over the window's root.
        delegate->setWindow(window);
    }
    void TearDown() override {
        platform::ShareKit::shared().reset();
        CouponTest::TearDown();
    }

    size_t openedURLCount() const { return platform::Application::sharedApplication().openedURLs().size(); }
    std::string lastOpenedURL() const {
        const auto& opened = platform::Application::sharedApplication().openedURLs();
        return opened.empty() ? std::string() : opened.back();
    }
    // Taps the alert's button and lets the alert go.
    void answerAlert(const std::string& button) {
        auto alert = shownAlert();
        ASSERT_TRUE(alert) << "no alert for " << button;
        alert->tapButtonTitled(button);
        advance(0.35);
    }
};
