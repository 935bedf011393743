/*
 * Exercises the payment pages that a PayOrder's forminfo holds, as a person would use them. Each
 * form is read from the page, filled in by field name and sent with the button of a given title.
 * submit goes through the fixture's send and returns the status and page. Each test then checks
 * the order's state, its vouchers and the coin balance through the JSON calls. The tests cover a
 * wrong entry retried on the page given back, a second send of a settled page, pages outlived by a
 * coin payment or a cancellation, and twelve sends of one page at once.
 */
#include <gtest/gtest.h>

#include "PlatformServerTest.h"

#include <httplib.h>

#include <atomic>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "OrderService.h"
#include "PaymentService.h"
#include "PlatformWire.h"
#include "model/OrderDetailInfo.h"
#include "model/PayOrderResult.h"
#include "model/ResponseState.h"
#include "model/WealthInfo.h"
#include "model/RecordReader.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/WebForm.h"

using namespace quorvi;
using platform::Json;
using platform::WebForm;

namespace {

// The sample customer (a number of the partner carrier, 58.50 yuan of wealth coins); deal 2004
// costs 36 yuan.
constexpr const char* kPaymentPageCustomer = "10001";
// The customer's own number, sent with each PayOrder as mobile and expected back on the phone-bill
// page.
constexpr const char* kPaymentPagePhone = "13838371234";

// The pages behind "forminfo" as a person meets them: the form read from the page, filled in and
// sent back as the in-app browser sends it.
class PaymentPageServiceTest : public PlatformServerTest {
  protected:
    // A page's answer: its HTTP status and the HTML sent back, which may itself hold the form to
    // send next.
    struct Sent {
        int status = 0;
        std::string html;
    };

    // One 36 yuan deal 2004 for the sample customer; returns its id, or whatever readInt finds if
    // the call was refused.
    int createOrder() {
        const Json answer = post("CreateOrder", {{"customerid", kPaymentPageCustomer}, {"isonline", true},
                                                 {"productid", "2004"}, {"count", "1"}});
        EXPECT_TRUE(ResponseState::responseStateWithDic(answer)->success()) << answer.dump();
        return readInt(answer, "orderid");
    }
    // The form page of a PayOrder on that channel, without coins.
    std::string formOf(int order, long long channel) {
        const Json answer = post("PayOrder", {{"imei", "0123456789abcdef"}, {"customerid", kPaymentPageCustomer},
                                              {"orderid", std::to_string(order)}, {"url", ""}, {"useblance", false},
                                              {"paychannelid", channel}, {"orderprice", 36},
                                              {"mobile", kPaymentPagePhone}});
        auto result = PayOrderResult::initWithDic(answer);
        EXPECT_TRUE(result && result->formInfo) << answer.dump();
        // An empty string when the answer has no form, so the caller's page checks fail instead.
        return result && result->formInfo ? *result->formInfo : std::string();
    }
    // The page's one form with the fields typed in, sent by the button showing `button`.
    Sent submit(const std::string& page, const std::map<std::string, std::string>& typed,
                const std::string& button = "确认支付") {
        std::vector<WebForm> forms = WebForm::formsOf(page);
        // The page must hold exactly one form; with none, a default Sent with status 0 is
        // returned.
        EXPECT_EQ(forms.size(), 1u) << page;
        if (forms.empty()) return {};
        WebForm form = forms[0];
        for (WebForm::Field& field : form.fields)
            if (auto value = typed.find(field.name); value != typed.end()) field.value = value->second;
        std::optional<size_t> pressed;
        for (size_t i = 0; i < form.buttons.size(); ++i)
            if (form.buttons[i].title == button) pressed = i;
        EXPECT_TRUE(pressed) << "no button " << button;
        const platform::WebRequest request = form.submission("about:blank", pressed);
        const platform::HttpResponse response =
            send(platform::HttpRequest{request.method, request.url,
                                       {{"Content-Type", "application/x-www-form-urlencoded"}}, request.body});
        return Sent{static_cast<int>(response.status), response.body};
    }
    std::shared_ptr<OrderDetailInfo> detail(int order) {
        return OrderDetailInfo::orderDetailWithdic(
            post("GetOrderDetail", {{"customerid", kPaymentPageCustomer}, {"orderid", std::to_string(order)}}));
    }
    size_t vouchers(int order) {
        // Zero when the detail cannot be read or carries no voucher list.
        auto found = detail(order);
        return found && found->couponArray ? found->couponArray->size() : 0;
    }
    long long balanceFen() {
        auto wealth = WealthInfo::initWithDic(post("GetCustomerWealth", {{"customerid", kPaymentPageCustomer}}));
        // Same fen reckoning as for the coins: gold 100, silver 10, copper 1.
        return wealth->goldCount * 100LL + wealth->silverCount * 10LL + wealth->copperCount;
    }
};

TEST_F(PaymentPageServiceTest, EachPagePaysWhenItsFieldsAreFilledAsTheServiceAsksAndNeverTwice) {
    struct Case {
        long long channel;
        std::map<std::string, std::string> wrong;
        std::string mistake;
        std::map<std::string, std::string> right;
    };
    // One row per channel: inputs that must be refused with the given message, then inputs that
    // pay. The phone bill appears twice, once for a wrong code and once for a number other than
    // the customer's own.
    const Case cases[] = {
        {PaymentService::kPageChannel, {{"cardno", "6222 0000"}, {"password", "123456"}}, "请输入正确的银行卡号",
         {{"cardno", "6222020200112233445"}, {"password", "123456"}}},
        {PaymentService::kMobileChannel, {{"password", "12345"}}, "请输入6位数字支付密码", {{"password", "654321"}}},
        {PaymentService::kPhoneBillChannel, {{"smscode", "246811"}}, "短信验证码错误", {{"smscode", "246810"}}},
        {PaymentService::kPhoneBillChannel, {{"mobile", "13900000000"}, {"smscode", "246810"}}, "话费支付只能使用本机号码",
         {{"smscode", "246810"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        const int order = createOrder();
        const std::string page = formOf(order, c.channel);
        // Each page shows the order's 36 yuan to two decimals.
        EXPECT_NE(page.find("36.00元"), std::string::npos) << page;

        const Sent wrong = submit(page, c.wrong);
        // A wrong entry is answered with 400 and a page naming the mistake, and the order stays
        // unpaid.
        EXPECT_EQ(wrong.status, 400);
        EXPECT_NE(wrong.html.find(c.mistake), std::string::npos) << wrong.html;
        EXPECT_EQ(detail(order)->orderState, OrderService::kAwaitingPayment);

        // The page given back after a mistake pays as the first one would.
        const Sent paid = submit(wrong.html, c.right);
        // The retry submits the error page's HTML, not the first page, so that page must carry a
        // working form for the same trade.
        EXPECT_EQ(paid.status, 200) << paid.html;
        EXPECT_NE(paid.html.find("支付成功"), std::string::npos);
        EXPECT_EQ(detail(order)->orderState, OrderService::kPaid);
        EXPECT_EQ(vouchers(order), 1u);

        // Sending the first page again after payment gets 409 and issues no second voucher.
        const Sent again = submit(page, c.right);
        EXPECT_EQ(again.status, 409);
        EXPECT_EQ(vouchers(order), 1u) << "paid once";
    }
    // No row used coins, so the balance stays at the seeded 5850 fen.
    EXPECT_EQ(balanceFen(), 5850) << "the pages took no coins";
}

TEST_F(PaymentPageServiceTest, ThePhoneBillPageSendsItsCodeToTheCustomersOwnNumberAndALookPaysNothing) {
    const int order = createOrder();
    const std::string page = formOf(order, PaymentService::kPhoneBillChannel);
    const std::vector<WebForm> forms = WebForm::formsOf(page);
    ASSERT_EQ(forms.size(), 1u);
    // The phone-bill form has three fields: the second is the number, already filled with the
    // customer's own, and the third is the SMS code.
    ASSERT_EQ(forms[0].fields.size(), 3u);
    EXPECT_EQ(forms[0].fields[1].label, "手机号码");
    EXPECT_EQ(forms[0].fields[1].value, kPaymentPagePhone) << "the number the bill charges";
    EXPECT_EQ(forms[0].fields[2].label, "短信验证码");

    // Pressing the get-code button instead of the pay button returns 200 and a page naming the
    // number the code went to.
    const Sent code = submit(page, {}, "获取验证码");
    EXPECT_EQ(code.status, 200);
    EXPECT_NE(code.html.find("验证码已发送至13838371234"), std::string::npos) << code.html;

    // Opening the page again (the history, a reload) shows the form and pays nothing.
    const size_t start = page.find("value=\"", page.find("tradeno")) + 7;
    // The trade number is the value after the first value=" that follows "tradeno" on the page; 7
    // is the length of value=".
    const std::string tradeNo = page.substr(start, page.find('"', start) - start);
    // PlatformWire is used here for plain GETs of the page paths on the server's port.
    PlatformWire wire(server_->port());
    // Fetching the phone-bill page for the trade shows it again and leaves the order unpaid.
    EXPECT_EQ(wire.get(std::string(PaymentService::kPagePath) + "phonebill?tradeno=" + tradeNo), 200);
    EXPECT_EQ(detail(order)->orderState, OrderService::kAwaitingPayment);
    // The same trade number on the web page path is not found, since the trade belongs to the
    // phone-bill page.
    EXPECT_EQ(wire.get(std::string(PaymentService::kPagePath) + "web?tradeno=" + tradeNo), 404)
        << "the trade is no page of the web";

    // The page returned after the code request still pays when given the right code.
    EXPECT_EQ(submit(code.html, {{"smscode", "246810"}}).status, 200);
    EXPECT_EQ(detail(order)->orderState, OrderService::kPaid);
}

TEST_F(PaymentPageServiceTest, APageOfAnOrderPaidByCoinsOrCancelledIsRefusedAndTakesNothing) {
    // Paid in full by the coins after the mobile page was opened.
    const int coins = createOrder();
    const std::string mobilePage = formOf(coins, PaymentService::kMobileChannel);
    // A coin payment of the full 36 yuan settles the order while the mobile page is still open:
    // 5850 - 3600 = 2250.
    const Json paid = post("PayOrder", {{"imei", "0123456789abcde"}, {"customerid", kPaymentPageCustomer},
                                        {"orderid", std::to_string(coins)}, {"url", ""}, {"useblance", true},
                                        {"paychannelid", PaymentService::kPageChannel}, {"orderprice", 36}});
    ASSERT_TRUE(ResponseState::responseStateWithDic(paid)->success()) << paid.dump();
    EXPECT_EQ(balanceFen(), 2250);
    // The stale mobile page is refused with 409, shows no success and takes nothing more.
    const Sent late = submit(mobilePage, {{"password", "654321"}});
    EXPECT_EQ(late.status, 409);
    EXPECT_EQ(late.html.find("支付成功"), std::string::npos) << late.html;
    EXPECT_EQ(vouchers(coins), 1u);
    EXPECT_EQ(balanceFen(), 2250);

    // Cancelled while the web page was open.
    const int cancelled = createOrder();
    const std::string webPage = formOf(cancelled, PaymentService::kPageChannel);
    // The order is cancelled while its web page is still open.
    ASSERT_TRUE(ResponseState::responseStateWithDic(
                    post("CancelOrder", {{"customerid", kPaymentPageCustomer}, {"orderid", std::to_string(cancelled)},
                                         {"couponid", "2004"}}))
                    ->success());
    // Submitting the cancelled order's web page is refused; the order stays cancelled, with no
    // vouchers and no coins taken.
    EXPECT_EQ(submit(webPage, {{"cardno", "6222020200112233445"}, {"password", "123456"}}).status, 409);
    EXPECT_EQ(detail(cancelled)->orderState, OrderService::kCancelled);
    EXPECT_EQ(vouchers(cancelled), 0u);
    EXPECT_EQ(balanceFen(), 2250);
}

TEST_F(PaymentPageServiceTest, OnePageSentManyTimesAtOncePaysTheOrderOnce) {
    const int order = createOrder();
    // The phone-bill form is filled with the right code and built once, so all twelve sends carry
    // the same body.
    const std::vector<WebForm> forms = WebForm::formsOf(formOf(order, PaymentService::kPhoneBillChannel));
    ASSERT_EQ(forms.size(), 1u);
    WebForm form = forms[0];
    for (WebForm::Field& field : form.fields)
        if (field.name == "smscode") field.value = "246810";
    const platform::WebRequest request = form.submission("about:blank", form.buttons.size() - 1);
    const std::string path = request.url.substr(request.url.find(PaymentService::kPagePath));
    const int port = server_->port();
    std::atomic<int> settled{0}, refused{0};
    // The counters are atomic because the twelve callbacks may run at the same time, each with its
    // own client.
    PlatformWire::together(12, [&](int) {
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(std::chrono::seconds(10));
        client.set_read_timeout(std::chrono::seconds(20));
        auto result = client.Post(path, httplib::Headers{{"Host", "m.quorvi.test"}}, request.body,
                                  "application/x-www-form-urlencoded");
        // A send that fails or gets any other status counts as neither, so the totals below also
        // prove every send got one of the two answers.
        if (result && result->status == 200) ++settled;
        if (result && result->status == 409) ++refused;
    });
    // Exactly one send settles the trade and the other eleven are refused, leaving a single
    // voucher.
    EXPECT_EQ(settled.load(), 1);
    EXPECT_EQ(refused.load(), 11);
    EXPECT_EQ(vouchers(order), 1u);
}

}  // namespace
