#pragma once

#include <memory>
#include <string>

#include "merchants/MerchantTest.h"
#include "model/LoginInfo.h"
#include "platform/foundation/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/PopupRegistry.h"
#include "service/LocalCalendar.h"
#include "service/LoginSession.h"

// The merchant fixture with what the deal pages need: a deal answer of every kind, a login and
// checks of toasts and alerts.
class DealTest : public MerchantTest {
  protected:
    void SetUp() override {
        MerchantTest::SetUp();
        // The account actions present the login over the window's root screen.
        delegate->setWindow(window);
    }

    // A running deal of store 1001 with two detail pictures and three other deals; `changes`
    // replaces or adds top-level keys.
    static platform::Json dealAnswer(const platform::Json& changes = platform::Json::object()) {
        using platform::Json;
        Json answer = {
            {"result", "1"},
            {"productid", 2001},
            {"productname", "【蜀香源火锅】4人火锅套餐"},
            {"imageurl", "http://img.test/m.png"},
            {"imgdetailurl", "http://img.test/a.png;http://img.test/b.png"},
            {"channelid", 3000},
            {"begindate", serviceDate(-30 * 86400)},
            {"enddate", serviceDate(90 * 86400)},
            {"onlineprice", 198},
            {"offlineprice", 0},
            {"primeprice", 328},
            {"allowpointbuy", 0},
            {"point", 0},
            {"allowordertype", 0},
            {"allowofflinepay", 0},
            {"subcategory", 9},
            {"isrefund", 1},
            {"isexpiredrefund", 0},
            {"ordernumber", 1862},
            {"maxnumber", 5000},
            {"nownumber", 1862},
            {"commentcount", 4},
            {"goodcommentcount", 3},
            {"detail", "牛油锅底1份、毛肚1份。"},
            {"tips", "请提前1天预约。"},
            {"productshow", "http://m.quorvi.test/tuan/2001.html"},
            {"recentpartner", Json::array({{{"partnerid", 1001},
                                            {"partnername", "蜀香源火锅(二七广场店)"},
                                            {"address", "德化街58号"},
                                            {"phone", "0371-6623 1188"},
                                            {"distance", 1500},
                                            {"longitude", 113.6794},
                                            {"latitude", 34.7641}}})},
            {"otherproductlist", Json::array({{{"title", "100元代金券"}, {"productid", 2002}},
                                              {{"title", "午市套餐"}, {"productid", 2041}},
                                              {{"title", "双人餐"}, {"productid", 2003}}})}};
        for (const auto& [key, value] : changes.items()) answer[key] = value;
        return answer;
    }
    // A date as the services send it, that many seconds from now.
    static std::string serviceDate(double seconds) {
        return quorvi::LocalCalendar::format(quorvi::LocalCalendar::now() + seconds, "yyyy-MM-dd HH:mm:ss");
    }
    static platform::Json commentAnswer(int count) {
        using platform::Json;
        Json info = Json::array();
        for (int i = 0; i < count; ++i)
            info.push_back({{"commentid", 9000 + i},
                            {"customernickname", "食客" + std::to_string(i)},
                            {"commenttext", "好吃"},
                            {"overallscore", 1},
                            {"overallassess", 4},
                            {"avgprice", 50},
                            {"commenttype", 2},
                            {"addtime", "2026-12-01 19:20:00"}});
        return {{"result", "1"}, {"hasmore", false}, {"info", info}};
    }

    static void logIn(int customerId = 10001) {
        auto login = quorvi::LoginInfo::initWithDic(platform::Json{{"customerid", customerId}});
        login->loginName = "13838371234";
        quorvi::LoginSession::setLoginInfo(login);
    }

    // Waits until the action was sent n times and every answer so far reached its blocks.
    void waitForRequests(const std::string& action, size_t n = 1) {
        ASSERT_TRUE(pumpUntil([&] { return requestCount(action) >= n; })) << action;
        settleAnswers();
    }

    // A finger on the button once the answers so far have come (a list's overlay keeps fingers off).
    void tapWhenAnswered(const std::shared_ptr<platform::Button>& button) {
        settle();
        driver->tap(button);
    }

    bool shows(const std::string& part) const { return driver->screenText().find(part) != std::string::npos; }
    void expectToast(const std::string& text) {
        EXPECT_TRUE(shows("toast \"" + text + "\"")) << driver->screenText();
        advance(2.5);
    }
    std::shared_ptr<platform::AlertView> topAlert() const {
        auto alerts = platform::PopupRegistry::alerts();
        return alerts.empty() ? nullptr : alerts.back();
    }
};
