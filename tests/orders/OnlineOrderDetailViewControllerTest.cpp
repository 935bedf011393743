/*
 * Tests the online order detail screen. Each test scripts the order and product answers, opens the
 * screen for order 8001 and product 2001, waits for the order request and settles. It then checks
 * the order's fields, the voucher panel by channel, layout shifts, error toasts and the screens
 * reached by the buttons and the back button. The fixture's orderAnswer builds an order whose
 * top-level keys a test can replace. The screen field holds the screen last opened, so the helpers
 * and tests share it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "aroundme/PartnerMapViewController.h"
#include "coupons/NewCouponDetailViewController.h"
#include "deals/GroupPurchaseDetailViewController.h"
#include "merchants/PartnerDetailsViewController.h"
#include "model/GroupPurchaseDetailInfo.h"
#include "model/PartnerDetail.h"
#include "orders/OnlineOrderDetailViewController.h"
#include "orders/VoucherTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/ScrollView.h"

using namespace platform;
using namespace quorvi;

namespace {

class OnlineOrderDetailViewControllerTest : public VoucherTest {
  protected:
    // Request action names are read from the screen class, so the scripted answers match what it
    // sends.
    static constexpr const char* kOrder = OnlineOrderDetailViewController::kOrderAction;
    static constexpr const char* kProduct = OnlineOrderDetailViewController::kProductAction;

    // A bought coupon of merchant 1001 paid online; `changes` replaces or adds top-level keys.
    static Json orderAnswer(const Json& changes = Json::object()) {
        // partnerid 0 means the order names no merchant. The single default voucher is a plain
        // channel 3000 code.
        Json answer = {{"result", "1"},
                       {"partnerid", 0},
                       {"producttype", 2},
                       {"productid", 2001},
                       {"productname", "【蜀香源】4人套餐"},
                       {"enddate", "2027-03-07 00:00:00"},
                       {"addtime", "2026-12-01 10:00:00"},
                       {"paytime", "2026-12-01 10:05:00"},
                       {"coupon", Json::array({{{"channelid", 3000}, {"couponcode", "9988776655"}}})}};
        // Each key in changes overwrites the default whole, so a coupon array replaces the default
        // voucher list rather than merging with it.
        for (const auto& [key, value] : changes.items()) answer[key] = value;
        return answer;
    }
    void open(const Json& order, bool online = true) {
        server.answerJson(kOrder, order);
        // The product answer names merchant 1002, unlike the order, so a test can tell which
        // source a button used.
        server.answerJson(kProduct, dealAnswer({{"partnerid", 1002}}));
        screen = std::make_shared<OnlineOrderDetailViewController>();
        screen->orderId = "8001";
        screen->productId = 2001;
        screen->isOnlinePay = online;
        show(screen);
        ASSERT_TRUE(server.waitForRequest(kOrder, requestCount(kOrder)));
        settle();
    }
    // The defaults are the order's own pay time and the online payment text. The shop-payment test
    // overrides both.
    void expectOwnFields(const std::string& payTime = "2026-12-01 10:05:00", const std::string& mode = "线上支付") {
        EXPECT_FALSE(screen->scrollView->isHidden());
        EXPECT_EQ(screen->productNameLabel->text(), "【蜀香源】4人套餐");
        EXPECT_EQ(screen->validityTermLabel->text(), "2027-03-07 00:00:00");
        EXPECT_EQ(screen->placeOrderTimeLabel->text(), "2026-12-01 10:00:00");
        EXPECT_EQ(screen->payTimeLabel->text(), payTime);
        EXPECT_EQ(screen->payModeLabel->text(), mode);
    }

    std::shared_ptr<OnlineOrderDetailViewController> screen;
};

TEST_F(OnlineOrderDetailViewControllerTest, TheVoucherShowsByItsChannelAndTheOrdersOwnFieldsAlwaysShow) {
    struct Case {
        const char* name;
        Json coupon;
        std::string number;
        std::string password;
        bool passwordPanel;
        // Points by which the notice and button blocks move up when the password panel is hidden.
        double panelShift;
    };
    const Json none = Json::array();
    // Channel 3001 splits the code at dashes into number and password, taking only the first two
    // parts: "12-34-56" gives 12 and 34, and a code without a dash gives -- for both. On 3004, or
    // with no code, both stay empty. 3000 hides the panel.
    const Case cases[] = {
        {"number and password", {{{"channelid", 3001}, {"couponcode", "1234-5678"}}}, "1234", "5678", true, 0},
        {"more dashes", {{{"channelid", 3001}, {"couponcode", "12-34-56"}}}, "12", "34", true, 0},
        {"no dash", {{{"channelid", 3001}, {"couponcode", "12345678"}}}, "--", "--", true, 0},
        {"3001 without a code", {{{"channelid", 3001}}}, "", "", true, 0},
        {"cinema ticket", {{{"channelid", 3004}, {"couponcode", "T-1"}}}, "", "", true, 0},
        {"plain code: the number handed over, none here", {{{"channelid", 3000}, {"couponcode", "CODE"}}}, "", "",
         false, 70},
        {"no vouchers", none, "", "", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(orderAnswer({{"coupon", c.coupon}}));
        expectOwnFields();
        EXPECT_EQ(screen->numberLabel->text(), c.number);
        EXPECT_EQ(screen->passwordLabel->text(), c.password);
        EXPECT_EQ(screen->passView->isHidden(), !c.passwordPanel);
        // Unshifted, the blocks sit at 160 and 320. A hidden panel moves both up by 70, to 90 and
        // 250, and the content height follows: 250 + 90 + 20 = 360.
        EXPECT_EQ(screen->noticeView->frame().origin.y, 160 - c.panelShift);
        EXPECT_EQ(screen->bgView->frame().origin.y, 320 - c.panelShift);
        EXPECT_EQ(screen->scrollView->contentSize().height, 320 - c.panelShift + 90 + 20);
        navigation->popToRootViewControllerAnimated(false);
    }
}

TEST_F(OnlineOrderDetailViewControllerTest, AnOrderPaidAtTheShopShowsSoAndWithoutPayTimeInBothLabels) {
    // At the shop, an empty pay time shows the shop payment text in the pay time label as well.
    open(orderAnswer({{"paytime", ""}}), false);
    expectOwnFields("到店支付", "到店支付");
    navigation->popToRootViewControllerAnimated(false);
    // A real pay time still shows for shop payment; only the mode label changes.
    open(orderAnswer(), false);
    expectOwnFields("2026-12-01 10:05:00", "到店支付");
}

TEST_F(OnlineOrderDetailViewControllerTest, ItAsksForTheOrderAndTheProductAndReportsAFailedOrder) {
    open(orderAnswer());
    EXPECT_EQ(lastParameters(kOrder), (Json{{"customerid", "10001"}, {"orderid", "8001"}}));
    EXPECT_EQ(lastParameters(kProduct),
              (Json{{"productid", "2001"}, {"longitude", "116.374200"}, {"latitude", "39.907400"}}));
    ASSERT_TRUE(screen->detailInfo);
    // The detail read from the product answer is kept on the screen.
    EXPECT_EQ(screen->detailInfo->nearestParterId, 1001);

    struct Case {
        const char* name;
        HarnessAnswer answer;
        std::string toast;
    };
    // A refused order and an HTTP 500 lead to different toasts.
    const Case cases[] = {
        {"refused", HarnessAnswer::json(Json{{"result", "0"}, {"notice", "无此订单"}}), "获取订单详情失败"},
        {"network failure", HarnessAnswer{500, "text/plain", "down", {}, std::nullopt}, "网络不给力！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        navigation->popToRootViewControllerAnimated(false);
        server.answer(kOrder, c.answer);
        screen = std::make_shared<OnlineOrderDetailViewController>();
        screen->orderId = "8001";
        // The product detail is handed over before show, and no product id is set.
        screen->detailInfo = GroupPurchaseDetailInfo::groupPurchaseDetailInfoWithDic(dealAnswer());
        const size_t products = requestCount(kProduct);
        show(screen);
        ASSERT_TRUE(server.waitForRequest(kOrder, requestCount(kOrder)));
        settle();
        // Either failure keeps the content hidden and leaves no progress indicator behind.
        EXPECT_TRUE(screen->scrollView->isHidden());
        expectToast(c.toast);
        EXPECT_FALSE(screen->hud());
        EXPECT_EQ(requestCount(kProduct), products) << "a product handed over is not asked for";
    }
}

TEST_F(OnlineOrderDetailViewControllerTest, TheButtonsOpenTheMerchantItsMapAndTheProduct) {
    open(orderAnswer());
    driver->tap(screen->partnerButton);
    advance(0.5);
    auto merchant = driver->topScreen<PartnerDetailsViewController>();
    ASSERT_TRUE(merchant);
    EXPECT_EQ(merchant->partnerId(), 1002) << "the product's merchant when the order names none";
    navigation->popToViewController(screen, false);

    driver->tap(By::text("商家地图"));
    advance(0.5);
    auto map = driver->topScreen<PartnerMapViewController>();
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->listMode);
    // The map gets a single partner whose id, 1001, matches the kept detail's nearest partner. Its
    // fields come from the deal answer rather than from the order.
    ASSERT_EQ(map->partners.size(), 1u);
    auto shown = std::any_cast<std::shared_ptr<PartnerDetail>>(map->partners[0]);
    EXPECT_EQ(shown->partnerId, "1001");
    EXPECT_EQ(shown->partnerName, "蜀香源火锅(二七广场店)");
    EXPECT_EQ(shown->address, "德化街58号");
    EXPECT_EQ(shown->iconUrl, "http://img.test/m.png");
    EXPECT_DOUBLE_EQ(shown->longitude, 113.6794);
    navigation->popToViewController(screen, false);

    driver->tap(screen->orderButton);
    advance(0.5);
    auto deal = driver->topScreen<GroupPurchaseDetailViewController>();
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->productId(), 2001);

    navigation->popToRootViewControllerAnimated(false);
    // producttype 1 sends the order button to the coupon detail, and a nonzero partnerid is used
    // in place of the product's merchant.
    open(orderAnswer({{"producttype", 1}, {"productid", 4001}, {"partnerid", 1009}}));
    driver->tap(screen->orderButton);
    advance(0.5);
    auto coupon = driver->topScreen<NewCouponDetailViewController>();
    ASSERT_TRUE(coupon);
    EXPECT_EQ(coupon->couponId(), 4001);
    navigation->popToViewController(screen, false);
    driver->tap(screen->partnerButton);
    advance(0.5);
    ASSERT_TRUE(driver->topScreen<PartnerDetailsViewController>());
    EXPECT_EQ(driver->topScreen<PartnerDetailsViewController>()->partnerId(), 1009);
}

TEST_F(OnlineOrderDetailViewControllerTest, BackReturnsToTheFirstDealDetailBelowElseOneScreen) {
    // The stack is root, a deal detail, another screen and then the order screen. Back must skip
    // the middle screen.
    auto deal = std::make_shared<GroupPurchaseDetailViewController>();
    show(deal);
    show(std::make_shared<BaseViewController>());
    open(orderAnswer());
    driver->tap(By::text("返回"));
    advance(0.5);
    EXPECT_EQ(navigation->topViewController(), deal);

    navigation->popToRootViewControllerAnimated(false);
    open(orderAnswer());
    driver->tap(By::text("返回"));
    advance(0.5);
    // With no deal detail below, back pops only the order screen and leaves the root.
    EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

}  // namespace
