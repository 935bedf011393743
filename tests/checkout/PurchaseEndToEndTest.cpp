/*
 * Drives the application over HTTP against a PlatformServer run in-process. The customer buys a
 * deal with wealth coins, from the order form through payment and success to the order's detail,
 * and the server's own records then confirm the paid order. SetUp starts the server, and the port
 * returned by start() becomes where the shared HttpClient connects on 127.0.0.1. TearDown waits up
 * to ten seconds for that client to go idle, runs the base teardown and only then stops the
 * server, so no request outlives it. After the screens, ask queries the same server directly to
 * check order state and balances.
 */
#include <gtest/gtest.h>

#include "PlatformServer.h"
#include "checkout/BuySuccessViewController.h"
#include "checkout/CheckoutTest.h"
#include "checkout/SubmitOrderViewController.h"
#include "model/OrderDetailInfo.h"
#include "model/SimpleCouponInfo.h"
#include "model/WealthInfo.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "platform/net/HttpClient.h"

using namespace platform;
using namespace quorvi;

namespace {

// The application against the stand-in platform: the sample customer buys a deal with wealth
// coins from the order form to the order's detail, and the platform keeps the paid order.
class PurchaseEndToEndTest : public CheckoutTest {
  protected:
    void SetUp() override {
        CheckoutTest::SetUp();
        platform_ = std::make_unique<PlatformServer>(PlatformServer::Options{0, home() + "/platform", false});
        HttpClient::shared().setConnectTo("127.0.0.1:" + std::to_string(platform_->start()));
    }
    void TearDown() override {
        EXPECT_TRUE(HttpClient::shared().waitUntilIdle(std::chrono::seconds(10)));
        CheckoutTest::TearDown();
        platform_.reset();
    }

    // Posts an action and pumps until either callback fires. A failure or a missing body yields an
    // empty Json, so callers always get a value to parse.
    Json ask(const std::string& action, const Json& parameters) {
        std::optional<Json> answer;
        APIClient::sharedClient().postAction(
            action, parameters, [&](const APIOperation&, const std::optional<Json>& body) { answer = body.value_or(Json()); },
            [&](const APIOperation&, const APIError&) { answer = Json(); });
        EXPECT_TRUE(pumpUntil([&] { return answer.has_value(); }));
        return answer.value_or(Json());
    }
    // Advances the clock 0.05 s on every pump step, so animations and timers move on while the
    // test waits for a screen or a label.
    bool waitForScreen(const std::function<bool()>& shown) {
        return pumpUntil([&] {
            advance(0.05);
            return shown();
        });
    }

    template <class Screen>
    std::shared_ptr<Screen> top() const {
        return std::dynamic_pointer_cast<Screen>(driver->topScreen());
    }

    std::unique_ptr<PlatformServer> platform_;
};

// Coins drop from 58.50 to 22.50 for the 36-yuan deal. The server then reports 22 gold and 5
// silver, with a paid state and one voucher on the order.
TEST_F(PurchaseEndToEndTest, ADealBoughtWithWealthCoinsBecomesAPaidOrderWithItsVoucher) {
    start();
    auto login = LoginInfo::loginInfoWithdic(Json{{"result", "1"}, {"customerid", "10001"}, {"loginname", "13838371234"}});
    login->phonenum = "13838371234";
    app->setLoginInfo(login);

    // What the deal detail's buy action does with deal 2004 (36 yuan, online only).
    auto record = deal(36);
    record->productName = "【豫香阁烩面】羊肉烩面两碗加凉菜一份";
    auto form = std::make_shared<SubmitOrderViewController>();
    form->detailInfo = record;
    form->productId = 2004;
    form->payType = SubmitOrderViewController::kPayType;
    form->isOnline = true;
    OrderFormViewController::present(form);
    advance(0.35);

    tapText("提交订单");
    ASSERT_TRUE(waitForScreen([&] { return top<ChooseTypeViewController>() != nullptr; })) << driver->screenText();
    auto payment = top<ChooseTypeViewController>();
    ASSERT_TRUE(waitForScreen([&] { return payment->canuseWealthLabel->text() == "可用财富币：58.50元"; }))
        << driver->screenText();

    tapOutlet("choseScoreBtn");
    driver->tapAlertButton("确定");
    ASSERT_TRUE(waitForScreen([&] { return top<BuySuccessViewController>() != nullptr; })) << driver->screenText();
    advance(0.35);
    EXPECT_TRUE(shows("订单状态：已支付"));
    EXPECT_EQ(payment->canuseWealthLabel->text(), "可用财富币：22.50元");

    tapText("查看订单");
    advance(0.35);
    auto detail = driver->topScreen<NewOnlineOrderDetailViewController>();
    ASSERT_TRUE(detail);
    // Opening the order detail also dismisses the container the order form was presented in.
    EXPECT_FALSE(app->navigationController()->presentedViewController()) << "the form's container is closed";

    auto order = OrderDetailInfo::orderDetailWithdic(ask("GetOrderDetail", {{"customerid", "10001"}, {"orderid", *detail->orderId}}));
    ASSERT_TRUE(order);
    EXPECT_EQ(order->orderState, 8) << "paid";
    ASSERT_TRUE(order->couponArray);
    EXPECT_EQ(order->couponArray->size(), 1u);
    auto wealth = WealthInfo::initWithDic(ask("GetCustomerWealth", {{"customerid", "10001"}}));
    EXPECT_EQ(wealth->goldCount, 22);
    EXPECT_EQ(wealth->silverCount, 5);
}

}  // namespace
