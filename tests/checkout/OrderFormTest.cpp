/*
 * Tests the order forms, SubmitOrderViewController and its points variant
 * ScoreSubmitOrderViewController, each presented in its own container through
 * OrderFormViewController::present. The fixture opens a form for a deal record, reads the total
 * from the first row's OrderInfoCell and submits by tapping the submit button text; tests then
 * script CreateOrder or CreateOrderUseIntegral answers and check the request, the toasts and which
 * screen ends on top. They cover totals per quantity, the refund footer, one order per form,
 * address handling for points orders and where the success screen's buttons lead.
 */
#include <gtest/gtest.h>

#include "account/AddressListViewController.h"
#include "checkout/BuyCountCell.h"
#include "checkout/BuySuccessViewController.h"
#include "checkout/CheckoutTest.h"
#include "checkout/OrderAddressDetailCell.h"
#include "checkout/OrderInfoCell.h"
#include "checkout/ScoreSubmitOrderViewController.h"
#include "checkout/SubmitOrderFooterView.h"
#include "checkout/SubmitOrderViewController.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "model/AddressInfo.h"
#include "orders/MyShopingVoucherViewController.h"
#include "orders/NewOnlineOrderDetailViewController.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/TableView.h"
#include "platform/ui/ViewController.h"

using namespace platform;
using namespace quorvi;

namespace {

class OrderFormTest : public CheckoutTest {
  protected:
    // isOnline is set to the opposite of supportOfflinePay; the 0.35 advance lets the presentation
    // finish before the caller taps.
    std::shared_ptr<SubmitOrderViewController> openForm(const std::shared_ptr<GroupPurchaseDetailInfo>& record) {
        logIn();
        auto form = std::make_shared<SubmitOrderViewController>();
        form->detailInfo = record;
        form->productId = record->productId;
        form->payType = SubmitOrderViewController::kPayType;
        form->isOnline = !record->supportOfflinePay;
        OrderFormViewController::present(form);
        advance(0.35);
        return form;
    }
    // Returns an empty text when the first row's cell is not an OrderInfoCell, so a missing cell
    // fails the comparison instead of crashing.
    std::string total(const std::shared_ptr<OrderFormViewController>& form) {
        auto cell = std::dynamic_pointer_cast<OrderInfoCell>(form->sumbitOrderTable->cellForRowAtIndexPath({0, 0}));
        return cell ? cell->infoLabel->text() : "";
    }
    void submit() { tapText("提交订单"); }
};

// 10.02 times 3 must read exactly 30.06, which a float product need not give, so the total has to
// be worked out in whole fen; "-" at a quantity of 1 leaves it at 1, and 12.5 times 2 shows as
// "25元" without decimals.
TEST_F(OrderFormTest, TheQuantityRewritesTheTotalInWholeFenAndNeverDropsBelowOne) {
    auto form = openForm(deal(10.02f));
    EXPECT_TRUE(shows("10.02元"));
    EXPECT_EQ(total(form), "10.02元");
    tapText("-");
    EXPECT_EQ(form->buyCount, 1);
    tapText("+");
    tapText("+");
    EXPECT_EQ(total(form), "30.06元");
    // Dismissing the first container lets the second form be presented over the bare root.
    app->navigationController()->dismissViewControllerAnimated(false);
    auto whole = openForm(deal(12.5f));
    tapText("+");
    EXPECT_EQ(total(whole), "25元");
}

// Each of the four combinations of isRefund and isExpiredfund must show its own label texts and
// images.
TEST_F(OrderFormTest, TheFooterPromisesTheRefundsTheDealPromisesAndNoOthers) {
    struct Case {
        bool refund;
        bool expired;
        std::string refundText;
        std::string expiredText;
    };
    const Case cases[] = {
        {false, false, "不支持随时退款", "不支持过期退款"},
        {true, false, "支持随时退款", "不支持过期退款"},
        {false, true, "不支持随时退款", "支持过期退款"},
        {true, true, "支持随时退款", "支持过期退款"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refundText + " " + c.expiredText);
        auto record = deal(10.02f);
        record->isRefund = c.refund;
        record->isExpiredfund = c.expired;
        openForm(record);
        EXPECT_TRUE(shows("label \"" + c.refundText + "\"")) << driver->screenText();
        EXPECT_TRUE(shows("label \"" + c.expiredText + "\""));
        auto refundBadge = driver->find(By::text(c.refundText));
        ASSERT_TRUE(refundBadge);
        // The refund badge's superview must be the footer view, which also holds the image views
        // checked next.
        auto footer = std::dynamic_pointer_cast<SubmitOrderFooterView>(refundBadge->superview());
        ASSERT_TRUE(footer);
        EXPECT_EQ(footer->refundImageView->image()->name(),
                  c.refund ? "support_any_refund.png" : "not_support_any_refund.png");
        EXPECT_EQ(footer->expiredRefundImageView->image()->name(),
                  c.expired ? "support_any_refund.png" : "not_support_any_refund.png");
        app->navigationController()->dismissViewControllerAnimated(false);
    }
}

// The exact request shows the customer and product ids and the count sent as texts and isonline as
// a boolean.
TEST_F(OrderFormTest, AnOnlineDealIsCreatedAndGoesOnToPaymentWithItsTotal) {
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", 77}});
    scriptAccount(0, 0, 0);
    auto form = openForm(deal(10.02f));
    tapText("+");
    tapText("+");
    submit();
    EXPECT_TRUE(shows("progress \"正在提交...\""));
    const Json request = waitForRequest("CreateOrder");
    EXPECT_EQ(request, (Json{{"customerid", "5021"}, {"isonline", true}, {"productid", "2004"}, {"count", "3"},
                             {"version", "1.0.0"}}));
    pump();
    advance(0.35);
    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment) << driver->screenText();
    EXPECT_EQ(payment->orderId, 77);
    // 3006 fen is 3 times the 1002 fen of the deal, and the payment screen must be pushed inside
    // the form's own navigation controller rather than the root.
    EXPECT_EQ(payment->core.dueFen, 3006);
    EXPECT_EQ(payment->payType, 1);
    EXPECT_EQ(payment->count, 3);
    EXPECT_EQ(payment->navigationController(), form->navigationController()) << "inside the form's container";
}

// With offline pay supported the request carries isonline false, and an order id sent as the text
// "78" still leads to the success screen.
TEST_F(OrderFormTest, ADealPaidAtTheShopShowsItsShopPriceAndEndsOnTheSuccessScreen) {
    server.answerJson("CreateOrder", Json{{"result", "1"}, {"notice", ""}, {"orderid", "78"}});
    auto form = openForm(deal(36, true));
    // The total shows 35元, not the 36 passed to deal.
    EXPECT_EQ(total(form), "35元");
    submit();
    EXPECT_EQ(waitForRequest("CreateOrder")["isonline"], false);
    pump();
    advance(0.35);
    auto success = driver->topScreen<BuySuccessViewController>();
    ASSERT_TRUE(success);
    EXPECT_EQ(success->rowText(1), "订单状态：到店支付");
    EXPECT_EQ(success->rowText(2), "订单号码：78");
    EXPECT_TRUE(shows("恭喜，购买成功!"));
}

// A refusal (result "0") or an answer without a usable orderid toasts the notice, or the generic
// text when the notice is empty or the response is an HTTP 500 in plain text; every case must hide
// the progress and leave this form on top.
TEST_F(OrderFormTest, RefusalsAndAnswersWithoutAnOrderKeepTheFormOpen) {
    struct Case {
        HarnessAnswer answer;
        std::string toast;
    };
    const Case cases[] = {
        {HarnessAnswer::json(Json{{"result", "0"}, {"notice", "该商品已售完"}}), "该商品已售完"},
        {HarnessAnswer::json(Json{{"result", "1"}, {"notice", ""}}), "网络不给力！"},
        {HarnessAnswer::json(Json{{"result", "1"}, {"notice", "请稍后再试"}, {"orderid", nullptr}}), "请稍后再试"},
        {HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    auto form = openForm(deal(20));
    // n counts the CreateOrder requests across cases, since all of them submit the same form.
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        server.answer("CreateOrder", c.answer);
        submit();
        waitForRequest("CreateOrder", ++n);
        pump();
        expectToast(c.toast);
        EXPECT_FALSE(shows("progress"));
        EXPECT_EQ(driver->topScreen<SubmitOrderViewController>(), form);
    }
}

// Back must dismiss the whole container, leaving nothing presented over the root.
TEST_F(OrderFormTest, BackClosesTheFormsContainer) {
    auto form = openForm(deal(20));
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_FALSE(app->navigationController()->presentedViewController());
}

// Holding CreateOrder keeps the first submit pending while a second createOrder call arrives; the
// single request and a second submit after coming back from payment must both lead to order 79.
TEST_F(OrderFormTest, TheFormSubmitsItsOrderOnceAndBackFromTheSuccessReturnsToTheDeal) {
    server.hold("CreateOrder");
    scriptAccount(0, 0, 0);
    logIn();
    auto deal_ = std::make_shared<ViewController>();
    app->navigationController()->pushViewController(deal_, false);
    auto form = openForm(deal(20));
    submit();
    EXPECT_TRUE(pumpUntil([&] { return sent("CreateOrder") == 1; }));
    form->createOrder();  // a second tap that reaches the form under its overlay
    server.respondJson(indexOf("CreateOrder"), Json{{"result", "1"}, {"notice", ""}, {"orderid", 79}});
    settle();
    pump();
    advance(0.35);
    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 79);

    // Back on the filled form: submitting again goes on with the same order.
    server.stopHolding("CreateOrder");
    payment->backAction();
    advance(0.35);
    ASSERT_EQ(driver->topScreen<SubmitOrderViewController>(), form);
    submit();
    advance(0.35);
    settle();
    EXPECT_EQ(sent("CreateOrder"), 1u) << "one order per form";
    payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 79);

    // Paid: back from the success screen lands on the deal, not on the form.
    payment->paySuccess();
    advance(0.35);
    ASSERT_TRUE(driver->topScreen<BuySuccessViewController>());
    driver->tap(By::text("返回"));
    advance(0.35);
    EXPECT_FALSE(app->navigationController()->presentedViewController());
    EXPECT_EQ(app->navigationController()->topViewController(), deal_);
}

// addresses holds one address whose values are all texts; openScoreForm sets both scoreValue and
// point to the given points.
class ScoreOrderFormTest : public OrderFormTest {
  protected:
    static Json addresses() {
        return Json{{"result", "1"},
                    {"info", Json::array({Json{{"addressid", "3001"}, {"buyname", "王小明"}, {"buytel", "13838371234"},
                                               {"provincecode", "122"}, {"citycode", "122001"},
                                               {"districtcode", "12200104"}, {"sendaddr", "金水区花园路39号"},
                                               {"zipcode", "450008"}}})}};
    }
    std::shared_ptr<ScoreSubmitOrderViewController> openScoreForm(float money, float points) {
        logIn();
        auto record = deal(money);
        record->scoreValue = points;
        record->point = points;
        auto form = std::make_shared<ScoreSubmitOrderViewController>();
        form->detailInfo = record;
        form->productId = record->productId;
        form->payType = ScoreSubmitOrderViewController::kPayType;
        OrderFormViewController::present(form);
        advance(0.35);
        return form;
    }
};

// Money and points both scale with the quantity (10 plus 100 points times 3), and the request
// sends integralcount and count as texts, customerid as a number and the first address of the
// list.
TEST_F(ScoreOrderFormTest, APointsOrderCarriesItsPointsAndTheFirstAddress) {
    server.answerJson("getcustomeraddresslist", addresses());
    server.answerJson("GetIntegral", Json{{"result", "1"}, {"integralvalue", "1200"}});
    server.answerJson("CreateOrderUseIntegral", Json{{"result", "1"}, {"notice", ""}, {"integralorderid", 91}});
    scriptAccount(0, 0, 0, "1200");
    auto form = openScoreForm(10, 100);
    waitForRequest("getcustomeraddresslist");
    waitForRequest("GetIntegral");
    pump();
    EXPECT_TRUE(shows("10元+100积分"));
    EXPECT_TRUE(shows("1200"));
    EXPECT_TRUE(shows("王小明"));
    tapText("+");
    tapText("+");
    EXPECT_EQ(total(form), "30元+300积分");
    submit();
    const Json request = waitForRequest("CreateOrderUseIntegral");
    EXPECT_EQ(request["integralcount"], "300");
    EXPECT_EQ(request["count"], "3");
    EXPECT_EQ(request["isonline"], true);
    EXPECT_EQ(request["customerid"], 5021);
    EXPECT_EQ(request["addressid"], "3001");
    EXPECT_EQ(request["sendaddr"], "金水区花园路39号");
    pump();
    advance(0.35);
    auto payment = driver->topScreen<ChooseTypeViewController>();
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->orderId, 91);
    EXPECT_EQ(payment->payType, 2);
    EXPECT_EQ(payment->scoreSumValue, 300);
}

// With an empty address list and no points the total has no points part, and submitting toasts
// kNoAddress without sending.
TEST_F(ScoreOrderFormTest, WithoutAnAddressNothingIsSent) {
    server.answerJson("getcustomeraddresslist", Json{{"result", "1"}, {"info", Json::array()}});
    auto form = openScoreForm(10, 0);
    waitForRequest("getcustomeraddresslist");
    pump();
    EXPECT_TRUE(shows("请选择收货地址"));
    EXPECT_EQ(total(form), "10元") << "no points part";
    submit();
    expectToast(ScoreSubmitOrderViewController::kNoAddress);
    settle();
    EXPECT_EQ(sent("CreateOrderUseIntegral"), 0u);
}

// Holding the address list lets the customer pick an address before the first answer arrives; the
// late answer must leave the very same AddressInfo object in place.
TEST_F(ScoreOrderFormTest, ALateAddressAnswerKeepsThePickedAddress) {
    server.hold("getcustomeraddresslist");
    auto form = openScoreForm(10, 100);
    EXPECT_TRUE(pumpUntil([&] { return sent("getcustomeraddresslist") == 1; }));
    auto picked = std::make_shared<AddressInfo>();
    picked->consigneeName = "李娟";
    picked->addressDetail = "二七区大学路80号";
    picked->telNum = "13938250017";
    form->setAddressInfo(picked);
    // Called after setAddressInfo, as after a pick on the address list.
    form->addressListViewDidSelectRowAtIndexPath();
    EXPECT_TRUE(shows("李娟"));
    server.respondJson(indexOf("getcustomeraddresslist"), addresses());
    settle();
    pump();
    EXPECT_EQ(form->addressInfo, picked);
    EXPECT_TRUE(shows("李娟"));
}

// For each count, View order must dismiss the closed form's container and open the order detail
// for a count of 1 or the vouchers screen for a count of 2.
TEST_F(OrderFormTest, ViewOrderOpensTheOrderOrTheVouchersOverTheClosedForm) {
    for (int count : {1, 2}) {
        SCOPED_TRACE(count);
        auto form = openForm(deal(20));
        auto success = std::make_shared<BuySuccessViewController>();
        success->orderNumber = std::string("501");
        success->isOnline = true;
        success->count = count;
        success->detailInfo = deal(20);
        form->navigationController()->pushViewController(success, true);
        advance(0.35);
        EXPECT_TRUE(shows("客服电话：0371-66668888"));
        tapText("查看订单");
        advance(0.35);
        EXPECT_FALSE(app->navigationController()->presentedViewController());
        if (count == 1) {
            auto detail = driver->topScreen<NewOnlineOrderDetailViewController>();
            ASSERT_TRUE(detail);
            EXPECT_EQ(detail->orderId, "501");
            EXPECT_TRUE(detail->isOnlinePay);
        } else {
            EXPECT_TRUE(driver->topScreen<MyShopingVoucherViewController>());
        }
        app->navigationController()->popToRootViewControllerAnimated(false);
        advance(0.35);
    }
}


// Address values received as numbers must go out as numbers and texts as texts, because the record
// keeps its raw JSON.
TEST_F(ScoreOrderFormTest, ThePointsOrderSendsTheAddressValuesAsTheyWereReceived) {
    Json numeric = addresses();
    numeric["info"][0]["addressid"] = 3001;
    numeric["info"][0]["zipcode"] = 450008;
    numeric["info"][0]["citycode"] = 122001;
    server.answerJson("getcustomeraddresslist", numeric);
    server.answerJson("GetIntegral", Json{{"result", "1"}, {"integralvalue", "1200"}});
    server.answerJson("CreateOrderUseIntegral", Json{{"result", "1"}, {"notice", ""}, {"integralorderid", 91}});
    scriptAccount(0, 0, 0, "1200");
    auto form = openScoreForm(10, 100);
    waitForRequest("getcustomeraddresslist");
    pump();
    ASSERT_TRUE(form->addressInfo);
    EXPECT_EQ(form->addressInfo->raw["zipcode"], 450008) << "the record keeps the raw values";
    submit();
    const Json request = waitForRequest("CreateOrderUseIntegral");
    EXPECT_EQ(request["addressid"], 3001);
    EXPECT_EQ(request["zipcode"], 450008);
    EXPECT_EQ(request["citycode"], 122001);
    EXPECT_EQ(request["provincecode"], "122") << "texts stay texts";
    EXPECT_EQ(request["buyname"], "王小明");
}

}  // namespace
