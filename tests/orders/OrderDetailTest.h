#pragma once

#include <memory>
#include <string>
#include <vector>

#include "deals/DealTest.h"
#include "platform/testing/UiDriver.h"
#include "support/HarnessAnswer.h"

// The deal pages' window and harness with the order answers of the two order details: an order
// of deal 2001 at merchant 1001 with the vouchers a test gives, and a logged-in customer 10001.
class OrderDetailTest : public DealTest {
  protected:
    void SetUp() override {
        DealTest::SetUp();
        logIn();
    }

    static platform::Json voucher(const std::string& code, int channel, int status, double balance = 198,
                                  int couponId = 7001) {
        return {{"couponid", couponId},
                {"couponcode", code},
                {"channelid", channel},
                {"couponstatus", status},
                {"couponbalance", balance}};
    }
    // `changes` replaces or adds top-level keys.
    static platform::Json orderAnswer(const platform::Json& vouchers,
                                      const platform::Json& changes = platform::Json::object()) {
        platform::Json answer = {{"result", "1"},
                                 {"orderid", 501},
                                 {"partnerid", 1001},
                                 {"partnername", "蜀香源火锅(二七广场店)"},
                                 {"producttype", 2},
                                 {"productid", 2001},
                                 {"productname", "【蜀香源火锅】4人火锅套餐"},
                                 {"imageurl", "http://img.test/m.png"},
                                 {"detail", "牛油锅底1份、毛肚1份。"},
                                 {"enddate", "2027-03-01"},
                                 {"addtime", "2026-12-10 12:30:00"},
                                 {"paytime", "2026-12-10 12:31:05"},
                                 {"orderstatus", 8},
                                 {"isrefund", 1},
                                 {"isexpiredrefund", 0},
                                 {"coupon", vouchers}};
        for (const auto& [key, value] : changes.items()) answer[key] = value;
        return answer;
    }
    static HarnessAnswer networkFailure() { return HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}; }

    // Pushes the screen and waits for its order (and the product, when it asks at once).
    void open(const std::shared_ptr<platform::ViewController>& screen) {
        show(screen);
        waitForRequests("GetOrderDetail");
        settleAnswers();
        pump();
    }
    size_t indexOf(const std::string& action) const { return server.lastIndexOf(action).value_or(0); }
    // Brings the view into the scroll area's window, then taps it.
    void tapScrolled(const std::string& text, double offset) {
        driver->scroll(platform::By::outlet("scrollView"), platform::Point{0, offset});
        advance(0.5);
        driver->tap(platform::By::text(text));
        advance(0.5);
    }
};
