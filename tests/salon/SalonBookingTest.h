/*
 * A base fixture for the NewSelfserviceViewController booking screens on the merchant harness.
 * Builders make JSON for single services and stylists and for whole pages of them. open() scripts
 * the three filter lists and the first page of services, shows the screen and waits for its
 * requests. setNow() shifts the WallClock's virtual epoch so that now reads a chosen local time,
 * and TearDown restores the epoch taken when the fixture was built. mark() and submit() press a
 * row's select button and the next-step button.
 */
#pragma once

#include <memory>
#include <string>

#include "merchants/MerchantTest.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/TableView.h"
#include "salon/NewSelfserviceViewController.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"
#include "service/WallClock.h"

// The booking screens on the merchant fixture: the harness answers the booking's lists with
// salon services, stylists and salons, and the clock can be set to a local time.
class SalonBookingTest : public MerchantTest {
  protected:
    void SetUp() override {
        MerchantTest::SetUp();
    }
    // Empty category, position and price lists, unless the test scripts its own.
    void scriptFilterLists() {
        // The flag makes a second call in the same test leave the earlier answers as they are.
        if (filterListsScripted) return;
        filterListsScripted = true;
        server.answerJson("cogetcustomerzzmfcategory", {{"result", "1"}, {"info", platform::Json::array()}});
        server.answerJson("cogetcustomerposition", {{"result", "1"}, {"info", platform::Json::array()}});
        server.answerJson("cogetcustomerprice", {{"result", "1"}, {"info", platform::Json::array()}});
    }
    void TearDown() override {
        // The epoch is restored before the base teardown, so later tests read the real offset.
        quorvi::WallClock::setVirtualEpoch(savedEpoch_);
        MerchantTest::TearDown();
    }

    // "Now" becomes that local time.
    void setNow(int year, int month, int day, int hour, int minute) {
        const double now = quorvi::LocalCalendar::date(year, month, day, hour, minute);
        // The epoch grows by the gap between the target and the current now. For example, if now()
        // is 1000 seconds behind the target, the epoch grows by 1000 and now() reads the target.
        quorvi::WallClock::setVirtualEpoch(quorvi::WallClock::virtualEpoch() + now - quorvi::WallClock::now());
    }

    static void logIn(const std::string& loginName = "13838371234") {
        auto login = std::make_shared<quorvi::LoginInfo>();
        login->customerId = 10001;
        login->customerLevel = 2;
        // An empty name leaves loginName unset, for tests that need a login without a name.
        if (!loginName.empty()) login->loginName = loginName;
        login->nickName = "郑州小吃货";
        quorvi::LoginSession::setLoginInfo(login);
    }

    static platform::Json service(int id, const std::string& name, double price, int position = 1, int band = 1) {
        // The prime price is always twice the sale price: 38 gives 76.
        return {{"productid", id},    {"productname", name}, {"saleprice", price}, {"primeprice", price * 2},
                {"summary", "洗剪吹"}, {"iconurl", ""},       {"positionid", position}, {"priceid", band}};
    }
    static platform::Json services(int first, int count, bool hasMore, double price = 38) {
        platform::Json info = platform::Json::array();
        for (int i = 0; i < count; ++i)
            info.push_back(service(first + i, "【名剪】服务" + std::to_string(first + i), price));
        // hasmore goes as 1 or 0, not as a boolean.
        return {{"result", "1"}, {"hasmore", hasMore ? 1 : 0}, {"info", info}};
    }
    static platform::Json stylist(int id, const std::string& name, int photos = 2) {
        platform::Json works = platform::Json::array();
        for (int i = 0; i < photos; ++i) works.push_back({{"photourl", "http://pic/" + std::to_string(i) + ".png"}});
        // The customer id is a string, and photos sets the number of job photos.
        return {{"customerid", std::to_string(id)},
                {"realname", name},
                {"employeeprivatephoto",
                 {{"photoid", std::to_string(id)}, {"positionname", "总监"}, {"likednum", "3"}, {"islike", 0}}},
                {"employeejobphotos", works},
                {"dps", platform::Json::array()}};
    }
    static platform::Json stylists(int count) {
        platform::Json info = platform::Json::array();
        // Ids count up from 20101, and names run 发型师1, 发型师2 and so on.
        for (int i = 0; i < count; ++i) info.push_back(stylist(20101 + i, "发型师" + std::to_string(i + 1)));
        return {{"result", "1"}, {"info", info}};
    }

    // Opens the booking screen with the first page of services scripted.
    std::shared_ptr<quorvi::NewSelfserviceViewController> open(const platform::Json& firstPage) {
        scriptFilterLists();
        server.answerJson(quorvi::NewSelfserviceViewController::kProductsAction, firstPage);
        const size_t before = server.requestCount();
        screen = std::make_shared<quorvi::NewSelfserviceViewController>();
        show(screen);
        // This waits until four more requests of any action have reached the harness.
        EXPECT_TRUE(server.waitForRequests(before + 4));
        settleAnswers();
        return screen;
    }
    bool showsToast(const std::string& text) const {
        return driver->screenText().find("toast \"" + text + "\"") != std::string::npos;
    }
    // A press of the submit button, and the step switch it schedules.
    void submit() {
        driver->tap(platform::By::text("下一步"));
        // Settling, advancing 0.3 seconds for the scheduled step switch, and settling again lets
        // the new step's own requests land.
        settleAnswers();
        advance(0.3);
        settleAnswers();
    }
    // The n-th select button of the shown rows (from 0).
    void mark(int row) {
        // The partner step lists its rows in tableThree, and every other step lists them in
        // tableOne.
        auto* table = screen->showWhichPart == quorvi::NewSelfserviceViewController::kPartnerStep
                          ? screen->tableThree.get()
                          : screen->tableOne.get();
        auto cell = table->cellForRowAtIndexPath(platform::IndexPath{0, row});
        ASSERT_TRUE(cell) << row;
        for (const auto& view : cell->contentView()->subviews())
            if (view->className() == "UIButtonNoHight") driver->tap(view);
        settleAnswers();
    }

    std::shared_ptr<quorvi::NewSelfserviceViewController> screen;
    bool filterListsScripted = false;

  private:
    // Captured when the fixture is built, before SetUp, so TearDown restores the epoch as it was
    // before any setNow.
    double savedEpoch_ = quorvi::WallClock::virtualEpoch();
};
