#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checkout/CheckoutTest.h"
#include "cinema/OnLineOrderViewController.h"
#include "model/PlayInfo.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/WebView.h"

// The application started and logged in, the seat pages served by a page provider that records
// every address it is asked for.
class CinemaTest : public CheckoutTest {
  protected:
    static constexpr const char* kBridge = "http://seatbridge.quorvi.app/";
    static constexpr const char* kBridgeUpper = "http://seatBridge.quorvi.app/";

    void SetUp() override {
        CheckoutTest::SetUp();
        platform::WebView::setPageProvider([this](const std::string& address) {
            pagesAsked.push_back(address);
            return platform::WebView::Page{"<html><head><title>选座</title></head><body><a href=\"" +
                                               std::string(kBridge) + "playid=1&seats=1-1\">确认选座</a></body></html>",
                                           std::nullopt};
        });
    }

    // A showtime at 35.5 yuan a seat, 10 points a seat.
    static std::shared_ptr<quorvi::PlayInfo> showtime() {
        auto play = std::make_shared<quorvi::PlayInfo>();
        play->playid = "9104";
        play->price = "35.5";
        play->buypoint = "10";
        play->moviename = "星际归途";
        play->starttime = "2027-01-01 19:30:00";
        return play;
    }

    // The seat page of showtime(), at its own price when given, shown with its load finished.
    std::shared_ptr<quorvi::OnLineOrderViewController> openSeats(const std::string& price = "") {
        logIn();
        auto screen = std::make_shared<quorvi::OnLineOrderViewController>();
        const auto play = showtime();
        if (!price.empty()) play->price = price;
        screen->playId = play->playid;
        screen->price = play->price;
        screen->info = play;
        app->navigationController()->pushViewController(screen, true);
        advance(0.35);
        settle();
        pump();
        return screen;
    }

    // A finger on a link of the page; false when the screen kept it from loading.
    bool tapLink(const quorvi::OnLineOrderViewController& screen, const std::string& address,
                 platform::WebViewNavigationType type = platform::WebViewNavigationType::LinkClicked) {
        const bool loads = screen.webView->tapLink(address, type);
        pump();
        return loads;
    }

    static platform::Json lockAnswer(const platform::Json& result = "1") {
        return platform::Json{{"result", result}, {"notice", ""}, {"orderid", "5501"}, {"qlxproductid", "2101"},
                              {"seatcount", 2}};
    }
    static platform::Json productAnswer() {
        return platform::Json{{"result", "1"}, {"notice", ""},  {"productid", "2101"},
                              {"productname", "选座票"}, {"onlineprice", "35.5"}, {"costvalue", "36"}};
    }
    static platform::Json orderDetailAnswer() {
        return platform::Json{{"result", "1"},
                              {"orderid", 7001},
                              {"ordermovieinfos",
                               platform::Json::array({platform::Json{{"moviename", "星际归途"},
                                                                     {"seatinfo", "4排5座 4排6座"},
                                                                     {"playtime", "2027-01-01 19:30"},
                                                                     {"hallname", "1号厅"},
                                                                     {"locktime", wallTimeAgo(10)}}})}};
    }
    // Everything the payment screen asks once it is pushed.
    void scriptPayment() {
        scriptAccount(0, 0, 0, "100");
        server.answerJson("GetOrderDetail", orderDetailAnswer());
    }

    // The screen on top of the outer container, whatever it is.
    std::shared_ptr<platform::ViewController> onTop() const { return app->navigationController()->topViewController(); }

    std::vector<std::string> pagesAsked;
};
