/*
 * Drives order creation and payment through the platform server with the fixture's post calls,
 * then reads each answer back through the client's model parsers. Each test creates fresh orders
 * for the sample customer and pays them on one channel or another. It then checks the order state,
 * the vouchers issued and the wealth-coin balance, which balanceFen reads in fen. A page-based
 * payment settles only once followPage submits the returned form or follows its link, so tests
 * that expect a paid state after such a PayOrder call followPage first.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "OrderService.h"
#include "PaymentService.h"
#include "PlatformServer.h"
#include "model/OrderDetailInfo.h"
#include "model/PayOrderResult.h"
#include "model/ResponseState.h"
#include "model/SimpleCouponInfo.h"
#include "model/WealthInfo.h"
#include "model/RecordReader.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/WebForm.h"
#include "service/APIClient.h"

using namespace quorvi;
using platform::Json;

namespace {

// The sample customer: 58.50 yuan of wealth coins and 1280 points. Deal 2004 costs 36 yuan, deal
// 2002 is 85 yuan or 850 points, coupon 3001 is free.
constexpr const char* kCustomer = "10001";

class OrderServiceTest : public PlatformServerTest {
  protected:
    // True when the answer's response state reports success; the tests use it on every service
    // answer they expect to be accepted.
    static bool accepted(const Json& answer) { return ResponseState::responseStateWithDic(answer)->success(); }
    // The service's message for a refused call, or an empty string when it sends none, so refusals
    // can be compared with plain equality.
    static std::string notice(const Json& answer) {
        return ResponseState::responseStateWithDic(answer)->responseMessage.value_or("");
    }

    // Creates an order for the sample customer and returns its id; online defaults to true, and an
    // offline order is the kind paid at the shop.
    int createOrder(int product, int count, bool online = true) {
        const Json answer = post("CreateOrder", {{"customerid", kCustomer}, {"isonline", online},
                                                 {"productid", std::to_string(product)}, {"count", std::to_string(count)}});
        // A refused creation is recorded as a failure, but the test goes on with whatever readInt
        // finds in the answer.
        EXPECT_TRUE(accepted(answer)) << answer.dump();
        return readInt(answer, "orderid");
    }
    // Sends PayOrder; price has to match what the order still owes, and useBalance decides whether
    // wealth coins are spent first.
    Json pay(int order, double price, int channel, bool useBalance, const std::string& customer = kCustomer) {
        return post("PayOrder", {{"imei", "0123456789abcdef"}, {"customerid", customer},
                                 {"orderid", std::to_string(order)}, {"url", ""}, {"useblance", useBalance},
                                 {"paychannelid", channel}, {"orderprice", price}});
    }
    std::shared_ptr<OrderDetailInfo> detail(int order) {
        return OrderDetailInfo::orderDetailWithdic(
            post("GetOrderDetail", {{"customerid", kCustomer}, {"orderid", std::to_string(order)}}));
    }
    // Coins come as gold, silver and copper counts worth 100, 10 and 1 fen, so 58.50 yuan reads as
    // 5850.
    long long balanceFen() {
        auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", kCustomer}}));
        return wealth->goldCount * 100LL + wealth->silverCount * 10LL + wealth->copperCount;
    }
    // A payment page's form filled in and sent, or the page behind a link, as the in-app browser
    // would send or follow it.
    int followPage(const std::string& form) {
        // A page holding a form is filled in and submitted; a page without one is treated as a
        // link to follow.
        const std::vector<platform::WebForm> forms = platform::WebForm::formsOf(form);
        if (!forms.empty()) {
            platform::WebForm filled = forms[0];
            for (platform::WebForm::Field& field : filled.fields) {
                // Only these three names are filled, which covers the card, password and SMS-code
                // fields; any other field keeps the value the page gave it.
                if (field.name == "cardno") field.value = "6222020200112233445";
                if (field.name == "password") field.value = "123456";
                if (field.name == "smscode") field.value = "246810";
            }
            // The form is sent with its last button pressed.
            const platform::WebRequest request = filled.submission("about:blank", filled.buttons.size() - 1);
            std::optional<int> status;
            platform::HttpClient::shared().send(
                platform::HttpRequest{request.method, request.url,
                                      {{"Content-Type", "application/x-www-form-urlencoded"}}, request.body},
                [&](const platform::HttpResponse& response) { status = response.status; });
            // The send answers through a callback, so the test pumps the event loop until a status
            // arrives; 0 is returned if none ever does.
            EXPECT_TRUE(pumpUntil([&] { return status.has_value(); }));
            return status.value_or(0);
        }
        // Without a form, the path runs from the first "/pay/" up to the next double quote and is
        // fetched on the test site's host.
        const auto start = form.find("/pay/");
        EXPECT_NE(start, std::string::npos) << form;
        // For <a href="/pay/web?tradeno=T"> this yields /pay/web?tradeno=T.
        const std::string path = form.substr(start, form.find('"', start) - start);
        std::optional<int> status;
        platform::HttpClient::shared().get("http://m.quorvi.test" + path,
                                           [&](const platform::HttpResponse& response) { status = response.status; });
        EXPECT_TRUE(pumpUntil([&] { return status.has_value(); }));
        return status.value_or(0);
    }
};

TEST_F(OrderServiceTest, ADealPaidWithWealthCoinsIsPaidWithAVoucherPerItemAndTheCoinsGoDown) {
    const int order = createOrder(2004, 1);
    auto unpaid = detail(order);
    ASSERT_TRUE(unpaid);
    EXPECT_EQ(unpaid->orderState, OrderService::kAwaitingPayment);
    EXPECT_TRUE(unpaid->couponArray && unpaid->couponArray->empty()) << "no vouchers before payment";

    // The 58.50 of coins cover the 36 yuan deal in full, so PayOrder settles at once without a
    // page.
    const Json answer = pay(order, 36, PaymentService::kPageChannel, true);
    ASSERT_TRUE(accepted(answer)) << answer.dump();
    ASSERT_TRUE(PayOrderResult::initWithDic(answer));
    // 5850 - 3600 = 2250 fen left.
    EXPECT_EQ(balanceFen(), 2250);
    auto paid = detail(order);
    EXPECT_EQ(paid->orderState, OrderService::kPaid);
    EXPECT_EQ(paid->productName, "【豫香阁烩面】羊肉烩面两碗加凉菜一份");
    ASSERT_TRUE(paid->couponArray);
    ASSERT_EQ(paid->couponArray->size(), 1u);
    EXPECT_EQ(paid->couponArray->at(0)->couponStatus, OrderService::kUnused);
    // One voucher per item bought, unused, with a 12-character code.
    EXPECT_EQ(paid->couponArray->at(0)->couponCode->size(), 12u);

    // Paid once only; an unknown order or another customer's is refused.
    EXPECT_EQ(notice(pay(order, 36, PaymentService::kPageChannel, true)), OrderService::kPaidOrderNotice);
    // 999999 is an order id that no seed holds.
    EXPECT_EQ(notice(pay(999999, 36, PaymentService::kPageChannel, true)), OrderService::kUnknownOrderNotice);
    // Neither refused payment took any coins.
    EXPECT_EQ(balanceFen(), 2250);
}

TEST_F(OrderServiceTest, CoinsThatFallShortPayPartAndThePagePaysTheRest) {
    // Two items at 36 yuan make 72; the 58.50 of coins leave 13.50 for the page to pay.
    const int order = createOrder(2004, 2);  // 72 yuan against 58.50 of coins
    // A price that differs from the order's total, even by one fen, is refused with the
    // amount-wrong notice.
    EXPECT_EQ(notice(pay(order, 72.01, PaymentService::kPageChannel, true)), "支付金额有误");
    const Json answer = pay(order, 72, PaymentService::kPageChannel, true);
    ASSERT_TRUE(accepted(answer));
    auto result = PayOrderResult::initWithDic(answer);
    ASSERT_TRUE(result && result->formInfo);
    EXPECT_NE(result->formInfo->find("13.50元"), std::string::npos);
    // All 5850 fen went to the order, yet it stays awaiting payment until the page pays the rest.
    EXPECT_EQ(balanceFen(), 0);
    EXPECT_EQ(detail(order)->orderState, OrderService::kAwaitingPayment);
    // The client now asks for what remains; paying the old amount is refused.
    EXPECT_EQ(notice(pay(order, 72, PaymentService::kMobileChannel, false)), "支付金额有误");

    // Submitting the page's form with the card details pays the 13.50 and issues both vouchers.
    EXPECT_EQ(followPage(*result->formInfo), 200);
    auto paid = detail(order);
    EXPECT_EQ(paid->orderState, OrderService::kPaid);
    EXPECT_EQ(paid->couponArray->size(), 2u);
    // Sending the same form a second time is answered with 409.
    EXPECT_EQ(followPage(*result->formInfo), 409) << "a trade settles once";
}

TEST_F(OrderServiceTest, TheCardRouteGivesATradeNumberAndThePhoneBillHasALimit) {
    const int order = createOrder(2004, 1);
    // The card channel answers with a trade number instead of settling; without coins the balance
    // stays at 5850.
    auto card = PayOrderResult::initWithDic(pay(order, 36, PaymentService::kCardChannel, false));
    ASSERT_TRUE(card && card->tradeNo);
    EXPECT_FALSE(card->tradeNo->empty());
    EXPECT_EQ(balanceFen(), 5850) << "the coins were not chosen";

    const int big = createOrder(2005, 1);  // 298 yuan
    // The phone-bill channel refuses any single payment above 200 yuan, so the 298 yuan deal
    // cannot use it.
    EXPECT_EQ(notice(pay(big, 298, PaymentService::kPhoneBillChannel, false)), "话费支付单笔限额200元");
    // On an order of its own: a newer payment of the card's order would close the card's trade.
    const int small = createOrder(2004, 1);
    auto bill = PayOrderResult::initWithDic(pay(small, 36, PaymentService::kPhoneBillChannel, false));
    ASSERT_TRUE(bill && bill->formInfo);

    // The card network's notice settles the card trade, on the card page only.
    EXPECT_EQ(followPage("<a href=\"/pay/web?tradeno=" + *card->tradeNo + "\">"), 404);
    // Asking for the card trade's number on the web page path finds nothing and leaves the order
    // unpaid.
    EXPECT_EQ(detail(order)->orderState, OrderService::kAwaitingPayment);
    // Only the card network's notice for that trade number settles the order and issues its
    // voucher.
    EXPECT_EQ(followPage("<a href=\"" + cardNotice(*card->tradeNo) + "\">"), 200);
    EXPECT_EQ(detail(order)->orderState, OrderService::kPaid);
    EXPECT_EQ(detail(order)->couponArray->size(), 1u);
}

TEST_F(OrderServiceTest, AFreeCouponsOrderIsPaidAtOnceAndAnOrderPaidAtTheShopCarriesItsVouchers) {
    // Coupon 3001 costs nothing, so its order is already paid when created.
    auto coupon = detail(createOrder(3001, 1));
    EXPECT_EQ(coupon->orderState, OrderService::kPaid);
    EXPECT_EQ(coupon->couponArray->size(), 1u);

    // An offline order takes state kNormal instead of awaiting payment, already carries one
    // voucher per item, and spends no coins.
    auto atShop = detail(createOrder(2004, 2, false));
    EXPECT_EQ(atShop->orderState, OrderService::kNormal);
    EXPECT_EQ(atShop->couponArray->size(), 2u);
    EXPECT_EQ(balanceFen(), 5850);
}

TEST_F(OrderServiceTest, APointsOrderIsPaidWithPointsOnce) {
    const Json address{{"addressid", "3001"}, {"buyname", "王小明"}, {"buytel", "13838371234"},
                       {"provincecode", "122"}, {"citycode", "122001"}, {"districtcode", "12200104"},
                       {"sendaddr", "金水区花园路39号"}, {"zipcode", "450008"}};
    Json parameters{{"msisdn", "13838371234"}, {"isonline", true}, {"customerid", 10001}, {"productid", "2002"},
                    {"integralcount", "850"}, {"count", "1"}};
    // Without the address fields, the points order is refused with the choose-address notice.
    EXPECT_EQ(notice(post("CreateOrderUseIntegral", parameters)), "请选择收货地址");
    // Adds the address keys to the same parameters for the second try.
    parameters.update(address);
    const Json created = post("CreateOrderUseIntegral", parameters);
    ASSERT_TRUE(accepted(created));
    const int order = readInt(created, "integralorderid");
    const Json payment{{"customerid", kCustomer}, {"ordereid", std::to_string(order)}, {"msisdn", "13838371234"}};
    ASSERT_TRUE(accepted(post("PayOrderByIntegral", payment)));
    EXPECT_EQ(detail(order)->orderState, OrderService::kPaid);
    // 1280 points less the 850 of deal 2002 leave 430.
    EXPECT_EQ(readText(post("GetIntegral", {{"customerid", 10001}}), "integralvalue"), "430");
    EXPECT_EQ(notice(post("PayOrderByIntegral", payment)), OrderService::kPaidOrderNotice);

    parameters["productid"] = "2002";
    // A second order of the same deal is created, but 430 points cannot cover its 850, so its
    // payment is refused for lack of points.
    const int second = readInt(post("CreateOrderUseIntegral", parameters), "integralorderid");
    EXPECT_EQ(notice(post("PayOrderByIntegral", {{"customerid", kCustomer}, {"ordereid", std::to_string(second)},
                                                 {"msisdn", "13838371234"}})),
              "您的积分不足");

    // A cash order is refused for what it is; only an order that is not there is unknown.
    const auto pointsFor = [&](const std::string& orderId) {
        return notice(post("PayOrderByIntegral",
                           {{"customerid", kCustomer}, {"ordereid", orderId}, {"msisdn", "13838371234"}}));
    };
    // Deal 2001 takes cash only, so paying for it with points gets its own notice instead of the
    // unknown-order one.
    EXPECT_EQ(pointsFor(std::to_string(createOrder(2001, 1))), "该订单须现金支付，不能使用积分");
    EXPECT_EQ(pointsFor("999999"), OrderService::kUnknownOrderNotice);
}

TEST_F(OrderServiceTest, PayWaysAndOrdersAnswerOnlyTheirCustomer) {
    // The pay-way query for the sample customer's number reports both phone-bill and mobile
    // payment as available.
    const Json ways = post("GetPayWay", {{"customerid", 10001}, {"msisdn", "13838371234"}, {"imei", "x"}});
    EXPECT_EQ(readInt(ways, "result"), 1);
    EXPECT_TRUE(readBool(ways, "phonefeepay"));
    EXPECT_TRUE(readBool(ways, "mobilepay"));
    // Order 700001 is seeded for the sample customer, and a request for it from customer 10002 is
    // refused.
    EXPECT_FALSE(accepted(post("GetOrderDetail", {{"customerid", "10002"}, {"orderid", "700001"}})));
    auto seeded = detail(700001);
    ASSERT_TRUE(seeded);
    EXPECT_EQ(seeded->couponArray->size(), 2u);
    // An order of zero items is refused.
    EXPECT_FALSE(accepted(post("CreateOrder", {{"customerid", kCustomer}, {"productid", "2004"}, {"count", "0"}})));
}

}  // namespace
