/*
 * Drives the cinema seat screen end to end through the CinemaTest fixture. The screen shows a
 * showtime's seat page in a web view, and links to the seat bridge either close it or send a
 * lockseat request to the fake server. A good lock leads to GetProductDetail, then CreateOrder,
 * and then a payment screen pushed over the seat page. Each test first scripts the server's
 * answers (answerJson, answer, hold, then respond later), then opens the screen. It advances the
 * fake clock and pumps events so toasts and screen transitions finish before it checks. Request
 * counts such as sent() and the index given to waitForRequest add up across loop cases, so each
 * loop keeps its own running total.
 */
#include "cinema/CinemaTest.h"

#include <optional>
#include <string>

#include "checkout/ChooseTypeViewController.h"
#include "model/GroupPurchaseDetailInfo.h"

using namespace quorvi;
using platform::By;
using platform::Json;
using platform::WebViewNavigationType;

// Opening the screen asks for exactly one page, the seat page of showtime 9104, and shows no
// progress indicator once it has loaded.
TEST_F(CinemaTest, TheSeatPageOfTheShowtimeLoadsInTheWebView) {
    auto screen = openSeats();
    ASSERT_EQ(pagesAsked.size(), 1u);
    EXPECT_EQ(pagesAsked[0], "http://film.quorvi.test/moviewap/?play_id=9104");
    EXPECT_EQ(screen->webView->pageTitle(), "选座");
    EXPECT_FALSE(shows("progress"));
}

// All cases run on one screen. A later link overwrites a name it repeats and adds new names, and
// names it leaves out keep their earlier values. For example, after the second link playid is
// still 9104 from the first. Within one link the last duplicate wins ("1-2"), a piece without "="
// is dropped, and an empty name is kept.
TEST_F(CinemaTest, LockLinksSendTheirPairsAsTheyStandAndKeepEarlierOnes) {
    struct Case {
        std::string tail;
        Json params;  // every lockseat value the screen holds after the link
    };
    // One screen: each link adds to what the ones before it left.
    const Case cases[] = {
        {"playid=9104&seats=4-5,4-6", Json{{"playid", "9104"}, {"seats", "4-5,4-6"}}},
        {"seats=4-7=x&note=%E5%BA%A7", Json{{"playid", "9104"}, {"seats", "4-7"}, {"note", "%E5%BA%A7"}}},
        {"seats=1-1&seats=1-2&lone&=v",
         Json{{"playid", "9104"}, {"seats", "1-2"}, {"note", "%E5%BA%A7"}, {"", "v"}}},
    };
    // Holding lockseat leaves each lock unanswered until the test answers it, so the progress
    // indicator can be seen while the lock is pending.
    server.hold("lockseat");
    auto screen = openSeats();
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        // A false return means the web view does not load the tapped bridge link as a page; the
        // screen handles it instead.
        EXPECT_FALSE(tapLink(*screen, std::string(kBridge) + c.tail));
        // n counts lock requests across the cases, so the nth request belongs to this case.
        ASSERT_TRUE(server.waitForRequest("lockseat", ++n));
        Json sent = *server.requests("lockseat")[n - 1].reqJson;
        // The sent body carries a "version" entry that the link never gave, so it is removed
        // before the body is compared with the link's pairs.
        sent.erase("version");
        EXPECT_EQ(sent, c.params);
        EXPECT_EQ(screen->params, c.params);
        EXPECT_TRUE(shows("progress"));
        // The page takes the next link once this lock is answered: here it fails on the network.
        server.respond(*server.lastIndexOf("lockseat"), 500, "text/plain", "down");
        // The progress indicator going away after the failed lock is the sign that the screen will
        // take the next link.
        ASSERT_TRUE(pumpUntil([&] { return !shows("progress"); }));
    }
    // The upper-case form of the bridge is a lock link too; its prefix is cut wherever it appears.
    EXPECT_FALSE(tapLink(*screen, std::string(kBridgeUpper) + "playid=9105" + kBridgeUpper));
    ASSERT_TRUE(server.waitForRequest("lockseat", ++n));
    // Playid 9105 arriving with nothing after it shows that the trailing copy of the prefix was
    // cut too.
    EXPECT_EQ(server.requests("lockseat")[n - 1].reqJson->value("playid", ""), "9105");
}

// A lock link reached without a tap (navigation type Other) is loaded as an ordinary page and
// sends no lock. A close link pops the screen whatever the navigation type.
TEST_F(CinemaTest, CloseLinksGoBackAndBridgeLinksNotTappedLoadAsPages) {
    for (const char* bridge : {kBridge, kBridgeUpper}) {
        SCOPED_TRACE(bridge);
        auto screen = openSeats();
        // Page requests made while opening are counted here, so only the later loads are compared.
        const size_t shown = pagesAsked.size();
        // A lock link the page reaches by itself is only a page.
        EXPECT_TRUE(tapLink(*screen, std::string(bridge) + "playid=9104&seats=1-1", WebViewNavigationType::Other));
        advance(0.1);
        settle();
        EXPECT_EQ(pagesAsked.size(), shown + 1);
        EXPECT_EQ(sent("lockseat"), 0u);
        // Closing is obeyed however it comes.
        EXPECT_FALSE(tapLink(*screen, std::string(bridge) + "close", WebViewNavigationType::Other));
        // 0.35 seconds is the time these tests allow for an animated push or pop to finish.
        advance(0.35);
        EXPECT_NE(onTop(), screen);
        // The close link did not add a page load of its own.
        EXPECT_EQ(pagesAsked.size(), shown + 1);
    }
}

// A string "true", 0 and null all fail the lock, while 1 and the string "1" both pass. Each case
// opens a fresh screen whose lock answer carries that result.
TEST_F(CinemaTest, ALockIsRefusedUnlessItsResultReadsAsANonZeroInteger) {
    struct Case {
        Json result;
        bool locked;
    };
    const Case cases[] = {{"true", false}, {0, false}, {nullptr, false}, {1, true}, {"1", true}};
    // The product step is refused with an empty notice, so a passed lock stops after
    // GetProductDetail and the screen stays put.
    server.answerJson("GetProductDetail", Json{{"result", "0"}, {"notice", ""}});
    size_t lockedCount = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result.dump());
        server.answerJson("lockseat", lockAnswer(c.result));
        auto screen = openSeats();
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=1-1");
        settle();
        pump();
        if (c.locked) {
            ++lockedCount;
            // lockedCount rises once per passed lock, and each passed lock sends exactly one
            // product request.
            EXPECT_EQ(sent("GetProductDetail"), lockedCount);
            // The product id asked for is "2101"; the order test below sends the same productid.
            EXPECT_EQ(server.requests("GetProductDetail").back().reqJson->value("productid", ""), "2101");
            advance(1.5);
            EXPECT_EQ(onTop(), screen);
        } else {
            EXPECT_TRUE(shows("toast \"锁定失败\"")) << driver->screenText();
            // After a failed lock the screen is still on top at 0.9 seconds and gone by 1.4
            // seconds, so it closes itself shortly after the failure toast.
            advance(0.9);
            EXPECT_EQ(onTop(), screen);
            advance(0.5);
            EXPECT_NE(onTop(), screen);
            EXPECT_EQ(sent("GetProductDetail"), lockedCount);
        }
        // The 2.5 seconds let any toast left over from this case expire before the next screen
        // opens.
        advance(2.5);
    }
}

// Happy path. The order body mixes the user's phone and customer id, "true" as a string for
// isonline, and the lock's order code and the product id as strings. The payment screen gets the
// order id, the total in fen, the count and the product details.
TEST_F(CinemaTest, LockedSeatsBecomeAnOrderHandedToTheCinemaPayment) {
    server.answerJson("lockseat", lockAnswer());
    server.answerJson("GetProductDetail", productAnswer());
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    scriptPayment();
    auto screen = openSeats();
    tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5,4-6");
    // waitForRequest returns the JSON body of the order request, which the checks below read.
    const Json order = waitForRequest("CreateOrder");
    EXPECT_EQ(order.value("msisdn", ""), "13812345678");
    EXPECT_EQ(order.value("customerid", ""), "5021");
    EXPECT_EQ(order.value("isonline", ""), "true");
    EXPECT_EQ(order["movieorderid"], Json("5501"));
    EXPECT_EQ(order["productid"], Json("2101"));
    // The seat count goes as the lock answer gave it: a number.
    EXPECT_EQ(order["count"], Json(2));
    advance(0.35);
    settle();

    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment) << driver->screenText();
    EXPECT_EQ(payment->orderId, 7001);
    // 7100 fen is the fixture's default seat price times the 2 locked seats, following the rule
    // tested in the last case of this file.
    EXPECT_EQ(payment->core.dueFen, 7100);
    EXPECT_EQ(payment->count, 2);
    EXPECT_EQ(payment->payType, 2);
    EXPECT_EQ(payment->scoreValue, 10.0f);
    EXPECT_EQ(payment->scoreSumValue, 20.0f);
    EXPECT_EQ(payment->productName, "星际归途");
    EXPECT_EQ(payment->phonenum, "13812345678");
    EXPECT_EQ(payment->flag, "film");
    EXPECT_EQ(payment->isCostPay, 2);
    ASSERT_TRUE(payment->detailInfo);
    // allowPhoneFeePay comes straight from the product answer, and isCostPay is 2 in this case.
    // Without a product answer isCostPay is 0, as the next test shows.
    EXPECT_TRUE(payment->detailInfo->allowPhoneFeePay == Json(1));
    // The seat screen keeps the order id it passed on to the payment screen.
    EXPECT_EQ(screen->orderId, 7001);
    // The seat page stays beneath, as it was.
    auto stack = app->navigationController()->viewControllers();
    // Payment is pushed on top, so the seat screen must sit directly under it.
    ASSERT_GE(stack.size(), 2u);
    EXPECT_EQ(stack[stack.size() - 2], screen);
}

// A product request that fails on the network does not stop the order. The payment then has no
// detailInfo and isCostPay 0, but the total is unchanged. The orderid arrives here as the string
// "7001" and is still taken.
TEST_F(CinemaTest, WithoutTheProductTheOrderIsStillMadeButNotOfferedOnThePhoneBill) {
    server.answerJson("lockseat", lockAnswer());
    server.answer("GetProductDetail", 500, "text/plain", "down");
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", "7001"}});
    scriptPayment();
    auto screen = openSeats();
    tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5,4-6");
    waitForRequest("CreateOrder");
    advance(0.35);
    settle();
    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment);
    EXPECT_FALSE(payment->detailInfo);
    EXPECT_EQ(payment->isCostPay, 0);
    EXPECT_EQ(payment->core.dueFen, 7100);
}

// When the product is refused, the server's notice is shown as a toast, or "加载失败" if the notice is
// empty. No order is made, the progress indicator is cleared and the screen stays. The same screen
// takes every case, and n counts its product requests.
TEST_F(CinemaTest, ARefusedProductShowsWhyAndStaysOnThePage) {
    struct Case {
        Json answer;
        std::string toast;
    };
    const Case cases[] = {
        {Json{{"result", "0"}, {"notice", "商品已下架"}}, "商品已下架"},
        {Json{{"result", "0"}, {"notice", ""}}, "加载失败"},
    };
    server.answerJson("lockseat", lockAnswer());
    auto screen = openSeats();
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        server.answerJson("GetProductDetail", c.answer);
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5");
        waitForRequest("GetProductDetail", ++n);
        pump();
        expectToast(c.toast);
        EXPECT_FALSE(shows("progress"));
        EXPECT_EQ(sent("CreateOrder"), 0u);
        EXPECT_EQ(onTop(), screen);
    }
}

// Four kinds of failed order are checked: refused with a notice, accepted with no orderid,
// accepted with orderid 0, and a network failure. Where no notice is given the toast falls back to
// "网络不给力！". In every case the screen keeps orderId 0 and stays on top.
TEST_F(CinemaTest, AnOrderRefusedOrWithoutAnIdShowsWhyAndStaysOnThePage) {
    struct Case {
        HarnessAnswer answer;
        std::string toast;
    };
    const Case cases[] = {
        {HarnessAnswer::json(Json{{"result", "0"}, {"notice", "座位锁定已失效，请重新选座"}}), "座位锁定已失效，请重新选座"},
        {HarnessAnswer::json(Json{{"result", "1"}, {"notice", ""}}), "网络不给力！"},
        {HarnessAnswer::json(Json{{"result", "1"}, {"notice", "请稍后再试"}, {"orderid", 0}}), "请稍后再试"},
        {HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    server.answerJson("lockseat", lockAnswer());
    server.answerJson("GetProductDetail", productAnswer());
    auto screen = openSeats();
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        server.answer("CreateOrder", c.answer);
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5");
        waitForRequest("CreateOrder", ++n);
        pump();
        expectToast(c.toast);
        EXPECT_FALSE(shows("progress"));
        EXPECT_EQ(onTop(), screen);
        EXPECT_EQ(screen->orderId, 0);
    }
}

// While CreateOrder is held, further confirm taps are swallowed: each returns false and no new
// lock goes out within half a second. The answer then pushes exactly one payment screen, and after
// returning to the seat page a new confirm sends a second lock.
TEST_F(CinemaTest, SeatsConfirmedAgainWhileTheOrderIsMadeAreIgnoredUntilItsAnswer) {
    server.answerJson("lockseat", lockAnswer());
    server.answerJson("GetProductDetail", productAnswer());
    server.hold("CreateOrder");
    scriptPayment();
    auto screen = openSeats();
    const std::string confirm = std::string(kBridge) + "playid=9104&seats=4-5,4-6";
    tapLink(*screen, confirm);
    waitForRequest("CreateOrder");
    // The progress indicator is already gone while the order is still pending, so only the
    // screen's own state stops new confirms.
    EXPECT_FALSE(shows("progress"));
    // The page is still there while the order is made: two more taps on its confirm link.
    EXPECT_FALSE(tapLink(*screen, confirm));
    EXPECT_FALSE(tapLink(*screen, confirm));
    // pumpUntil returns false here because its 0.5-second limit runs out with no second lock sent.
    EXPECT_FALSE(pumpUntil([&] { return sent("lockseat") > 1; }, 0.5));
    EXPECT_EQ(sent("CreateOrder"), 1u);

    server.respondJson(*server.lastIndexOf("CreateOrder"), Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    ASSERT_TRUE(pumpUntil([&] { return std::dynamic_pointer_cast<ChooseTypeViewController>(onTop()) != nullptr; }));
    advance(0.35);
    settle();
    size_t payments = 0;
    for (const auto& shown : app->navigationController()->viewControllers())
        if (std::dynamic_pointer_cast<ChooseTypeViewController>(shown)) ++payments;
    EXPECT_EQ(payments, 1u);

    // Once answered, the page takes a new confirmation.
    app->navigationController()->popViewControllerAnimated(false);
    ASSERT_EQ(onTop(), screen);
    tapLink(*screen, confirm);
    waitForRequest("lockseat", 2);
}

// The back button (the first subview of navBgView) is tapped while the order is pending. The late
// answer still records orderId 7001, but no payment is pushed, and the stack is left as it was
// beneath the seat screen.
TEST_F(CinemaTest, AnOrderMadeAfterThePageWasLeftOpensNoPayment) {
    server.answerJson("lockseat", lockAnswer());
    server.answerJson("GetProductDetail", productAnswer());
    server.hold("CreateOrder");
    scriptPayment();
    auto screen = openSeats();
    auto beneath = app->navigationController()->viewControllers();
    // The snapshot drops the seat screen, so it holds only what should remain after leaving it.
    beneath.pop_back();
    tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5,4-6");
    waitForRequest("CreateOrder");
    driver->tap(screen->navBgView->subviews().front());
    advance(0.35);
    ASSERT_NE(onTop(), screen);

    server.respondJson(*server.lastIndexOf("CreateOrder"), Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    ASSERT_TRUE(pumpUntil([&] { return screen->orderId == 7001; }));
    advance(0.35);
    settle();
    EXPECT_FALSE(std::dynamic_pointer_cast<ChooseTypeViewController>(onTop()));
    EXPECT_EQ(app->navigationController()->viewControllers(), beneath);
}

// A seat count that is negative, zero, not a number or 101, or a showtime price that is negative,
// zero or not a number, each counts as a failed lock. The toast appears, the progress indicator is
// cleared, and neither a product nor an order request is sent.
TEST_F(CinemaTest, ALockOfNoSeatsOrTooManyOrAShowtimeWithoutAPriceMakesNoOrder) {
    struct Case {
        Json seatcount;
        std::string price;
    };
    const Case cases[] = {{"-3", "65"}, {0, "65"}, {"两", "65"}, {101, "65"}, {2, "-65"}, {2, "0"}, {2, "票价"}};
    server.answerJson("GetProductDetail", productAnswer());
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    scriptPayment();
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seatcount.dump() + " seats at " + c.price);
        Json lock = lockAnswer();
        lock["seatcount"] = c.seatcount;
        server.answerJson("lockseat", lock);
        // openSeats takes the showtime's seat price as a string, so bad prices can be checked too.
        auto screen = openSeats(c.price);
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5");
        waitForRequest("lockseat", ++n);
        ASSERT_TRUE(pumpUntil([&] { return shows("toast \"锁定失败\""); })) << driver->screenText();
        EXPECT_FALSE(shows("progress"));
        EXPECT_EQ(sent("GetProductDetail"), 0u);
        EXPECT_EQ(sent("CreateOrder"), 0u);
        EXPECT_EQ(onTop(), screen);
        advance(2.5);
    }
}

// The order code from the lock answer is passed on as movieorderid with its JSON type unchanged,
// and the seat screen keeps it in ticketslockOrderId. Missing, null, empty, "0", 0, boolean,
// object and array codes all fail the lock.
TEST_F(CinemaTest, ALockCodeGoesOnAsReceivedUnlessItNamesNoLock) {
    struct Case {
        std::optional<Json> code;  // none: the answer carries no "orderid"
        bool orders;
    };
    // A code naming no lock would sell tickets with no seats behind them; any other, letters and
    // all, is the cinema's own and goes on in the type it came in.
    const Case cases[] = {{std::nullopt, false},
                          {nullptr, false},
                          {"", false},
                          {"0", false},
                          {0, false},
                          {true, false},
                          {Json::object(), false},
                          {Json::array({5501}), false},
                          {"L5501", true},
                          {"5501", true},
                          {5501, true},
                          {"123456789012345678", true}};
    server.answerJson("GetProductDetail", productAnswer());
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    size_t locks = 0;
    size_t orders = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code ? c.code->dump() : "missing");
        Json lock = lockAnswer();
        if (c.code) {
            lock["orderid"] = *c.code;
        } else {
            lock.erase("orderid");
        }
        server.answerJson("lockseat", lock);
        scriptPayment();
        auto screen = openSeats();
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5");
        waitForRequest("lockseat", ++locks);
        if (c.orders) {
            // Comparing JSON values checks the type as well, so the string "5501" and the number
            // 5501 must each go out as they came in.
            EXPECT_EQ(waitForRequest("CreateOrder", ++orders)["movieorderid"], *c.code);
            EXPECT_EQ(sent("GetProductDetail"), orders);
            EXPECT_EQ(screen->ticketslockOrderId, *c.code);
            advance(0.35);
            settle();
            EXPECT_TRUE(driver->topScreen<ChooseTypeViewController>()) << driver->screenText();
            // Popping to the root clears the payment and seat screens before the next case opens
            // its own screen.
            app->navigationController()->popToRootViewControllerAnimated(false);
        } else {
            ASSERT_TRUE(pumpUntil([&] { return shows("toast \"锁定失败\""); })) << driver->screenText();
            EXPECT_FALSE(shows("progress"));
            EXPECT_EQ(sent("GetProductDetail"), orders);
            EXPECT_EQ(sent("CreateOrder"), orders);
            EXPECT_EQ(onTop(), screen);
        }
        advance(2.5);
    }
}

// The price is rounded to whole fen before it is multiplied by the seat count. As a double, 0.29 ×
// 100 lies just under 29, so cutting off the fraction would give 28; rounding gives 29, and 29 × 3
// gives 87. In the same way 1.15 becomes 115 fen, and 115 × 3 gives 345. The label shows the total
// in yuan with two decimals.
TEST_F(CinemaTest, TheTicketTotalIsTheSeatPriceToTheNearestFenTimesTheSeats) {
    struct Case {
        std::string price;
        int seats;
        Fen total;
        std::string shown;
    };
    // Each of these prices lies a hair below its fen as a double.
    const Case cases[] = {{"0.29", 1, 29, "0.29元"}, {"19.99", 1, 1999, "19.99元"}, {"1.15", 3, 345, "3.45元"},
                          {"0.29", 3, 87, "0.87元"}};
    server.answerJson("GetProductDetail", productAnswer());
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", 7001}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.price + " × " + std::to_string(c.seats));
        Json lock = lockAnswer();
        lock["seatcount"] = c.seats;
        server.answerJson("lockseat", lock);
        scriptPayment();
        auto screen = openSeats(c.price);
        // CreateOrder requests add up across cases, so this case waits for one more than the count
        // so far.
        const size_t orders = sent("CreateOrder");
        tapLink(*screen, std::string(kBridge) + "playid=9104&seats=4-5");
        waitForRequest("CreateOrder", orders + 1);
        advance(0.35);
        settle();
        auto payment = driver->topScreen<ChooseTypeViewController>();
        ASSERT_TRUE(payment) << driver->screenText();
        EXPECT_EQ(payment->core.dueFen, c.total);
        EXPECT_EQ(payment->totalLabel->text(), c.shown);
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}
