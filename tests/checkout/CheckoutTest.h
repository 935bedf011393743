#pragma once

#include <cmath>
#include <memory>
#include <string>

#include <functional>

#include "account/AccountTest.h"
#include "checkout/ChooseTypeViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "platform/kits/CardPayment.h"
#include "platform/kits/Toast.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "service/LocalCalendar.h"
#include "service/WallClock.h"

// The application started and logged in (customer 5021, phone 13812345678), for the order forms
// and payment screens, with the platform's start-up answers scripted.
class CheckoutTest : public AccountTest {
  protected:
    void logIn() {
        if (!app) start();
        auto login = quorvi::LoginInfo::loginInfoWithdic(loginAnswer());
        login->phonenum = "13812345678";
        app->setLoginInfo(login);
    }

    // Balance gold.silver copper and points held, as the payment screens load them.
    void scriptAccount(int gold, int silver, int copper, const std::string& points = "0") {
        server.answerJson("GetCustomerWealth", platform::Json{{"result", "1"},
                                                              {"amountgold", gold},
                                                              {"amountsilver", silver},
                                                              {"amountcopper", copper}});
        server.answerJson("GetIntegral", platform::Json{{"result", "1"}, {"integralvalue", points}});
        server.answerJson("GetPayWay", platform::Json{{"result", "1"},
                                                      {"phonefeepay", true},
                                                      {"isofflinepay", true},
                                                      {"mobilepay", true}});
    }

    // The index among all requests of the last one of that action, for respond().
    size_t indexOf(const std::string& action) const {
        const auto requests = server.requests();
        size_t index = requests.size();
        for (size_t i = 0; i < requests.size(); ++i)
            if (requests[i].action == action) index = i;
        return index;
    }

    static std::shared_ptr<quorvi::GroupPurchaseDetailInfo> deal(float onlinePrice, bool atShop = false) {
        auto record = std::make_shared<quorvi::GroupPurchaseDetailInfo>();
        record->productId = 2004;
        record->productName = "羊肉烩面两碗";
        record->onlinePrice = onlinePrice;
        record->offlinePrice = onlinePrice - 1;
        record->supportOfflinePay = atShop;
        record->allowPhoneFeePay = true;
        record->costValue = onlinePrice + 1;
        record->scoreValue = 0;
        record->phone = "0371-66668888";
        return record;
    }

    // The payment-method screen pushed onto the outer container, as the cinema and unpaid lists do.
    // Without `settleLoads` the start-up loads may still be held.
    std::shared_ptr<quorvi::ChooseTypeViewController> openPayment(
        double total, int payType = 1, const std::string& layout = "ChooseTypeViewController",
        bool settleLoads = true) {
        logIn();
        auto screen = std::make_shared<quorvi::ChooseTypeViewController>(layout);
        screen->orderId = 9001;
        screen->productId = 2004;
        screen->count = 1;
        screen->productName = "羊肉烩面两碗";
        screen->payType = payType;
        screen->setTotalFen(quorvi::PayMoney::fenOf(total));
        configure(*screen);
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        if (settleLoads) settle();
        pump();
        return screen;
    }
    // Set before the push; a test replaces it to set more.
    std::function<void(quorvi::ChooseTypeViewController&)> configure = [](quorvi::ChooseTypeViewController&) {};

    void tapOutlet(const std::string& outlet) { driver->tap(platform::By::outlet(outlet)); }
    void tapText(const std::string& text) { driver->tap(platform::By::text(text)); }
    std::string labelText(const std::shared_ptr<platform::Label>& label) const { return label->text(); }

    // The n-th "PayOrder" (from 1) once the screen has its answer.
    platform::Json payRequest(size_t n = 1) {
        auto request = waitForRequest("PayOrder", n);
        pump();
        return request;
    }

    // "yyyy-MM-dd HH:mm:ss" of the app's now minus the seconds, in the device's zone.
    static std::string wallTimeAgo(double seconds);

    // A toast of that text is up, on whichever screen showed it.
    static bool toasted(const std::string& text) {
        for (const auto& toast : platform::Toast::visibleToasts())
            if (toast->text() == text) return true;
        return false;
    }

    std::shared_ptr<platform::AlertView> topAlert() const {
        auto alerts = platform::PopupRegistry::alerts();
        return alerts.empty() ? nullptr : alerts.back();
    }
};

inline std::string CheckoutTest::wallTimeAgo(double seconds) {
    return quorvi::LocalCalendar::format(std::floor(quorvi::WallClock::now() - seconds), "yyyy-MM-dd HH:mm:ss");
}
