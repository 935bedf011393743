/*
 * Shared fixture for the Home tests: it launches the application through the base launch fixture
 * and steps the clock until the Home tab is up. It hands out the Home screen, builds deal and page
 * answers in the platform's format and waits on list requests. Every notification delivered to its
 * observer is kept in posted for counting by name. The UI driver is created only when first asked
 * for.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "home/HomeViewController.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TabBarController.h"
#include "platform/ui/TableView.h"
#include "shell/AppLaunchTest.h"

// The application launched against the harness, past its splash, with the Home tab showing.
class HomeTest : public AppLaunchTest {
  protected:
    void TearDown() override {
        // The driver is released before the base fixture tears the application down.
        driver_.reset();
        AppLaunchTest::TearDown();
    }

    void SetUp() override {
        AppLaunchTest::SetUp();
        // This pointer serves as the observer token for the registration below, which uses an
        // empty name.
        observer_ = std::make_shared<int>(0);
        platform::NotificationCenter::defaultCenter().addObserver(
            observer_, "", [this](const platform::Notification& note) { posted.push_back(note); });
    }

    std::shared_ptr<quorvi::HomeViewController> launchHome() {
        launch();
        // 3.5 seconds of simulated time carries the launch past the splash.
        advance(3.5);
        auto screen = homeScreen();
        // EXPECT rather than ASSERT, so a missing screen is reported and null is returned to the
        // caller.
        EXPECT_TRUE(screen);
        return screen;
    }

    std::shared_ptr<quorvi::HomeViewController> homeScreen() const {
        auto first = std::dynamic_pointer_cast<platform::NavigationController>(
            app->tabbarController()->viewControllers().front());
        // Home is the root of the navigation controller in the first tab.
        return std::dynamic_pointer_cast<quorvi::HomeViewController>(first->viewControllers().front());
    }

    // One list entry as the platform sends it.
    static platform::Json deal(int id, int type, const std::string& name, bool points = false) {
        return {{"productid", id},
                {"producttype", type},
                {"productname", name},
                {"saleprice", 9.9},
                {"primeprice", 20},
                {"ordernumber", 12},
                {"address", "金水路1号"},
                {"distance", 300},
                {"allowpointbuy", points ? "1" : "0"},
                {"point", 100}};
    }

    // An accepted page of deals numbered from `first`.
    static platform::Json page(int first, int count, bool hasMore) {
        platform::Json items = platform::Json::array();
        for (int i = 0; i < count; ++i)
            items.push_back(deal(first + i, 2, "【店" + std::to_string(first + i) + "】套餐"));
        return {{"result", "1"}, {"hasmore", hasMore}, {"info", items}};
    }

    size_t listRequests() const { return server.requests(quorvi::HomeViewController::kListAction).size(); }

    // Waits until the list request number n (from 1) has been answered and applied.
    void waitForListAnswer(size_t n) {
        // The wait proves only that request n was sent; settle then applies its answer.
        ASSERT_TRUE(pumpUntil([&] { return listRequests() >= n; }));
        settle();
    }

    size_t postedCount(const std::string& name) const {
        return static_cast<size_t>(
            std::count_if(posted.begin(), posted.end(), [&](const auto& note) { return note.name == name; }));
    }

    platform::UiDriver& driver() {
        // The driver is made on first use and kept until TearDown.
        if (!driver_) driver_ = std::make_unique<platform::UiDriver>();
        return *driver_;
    }

    std::vector<platform::Notification> posted;

  private:
    std::shared_ptr<int> observer_;
    std::unique_ptr<platform::UiDriver> driver_;
};
