/*
 * Tests the voucher order row: how it formats dates, how its pay button reports, how its cancel
 * button asks first, and that a row with no delegate sends no reports. Reports records the
 * virtual-clock time of each delegate call, so timing can be checked. The fixture loads the cell
 * from its layout resource and places it in the root view of a visible window, so UiDriver can tap
 * its buttons. TearDown drops the driver first and then clears PopupRegistry, so alerts from one
 * test do not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "orders/CouponOrderCell.h"
#include "orders/CouponOrderCellDelegate.h"
#include "platform/foundation/RunLoop.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/AlertView.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace coupon_order_cell_test {

// Notes when each report arrives, on the virtual clock.
class Reports : public CouponOrderCellDelegate {
  public:
    // The time is read from the main run loop's virtual clock, so it can be compared with the
    // seconds passed to advance.
    void didPayOrder(CouponOrderCell&) override { pays.push_back(RunLoop::main().now()); }
    void didCancelOrder(CouponOrderCell&) override { cancels.push_back(RunLoop::main().now()); }
    std::vector<double> pays;
    std::vector<double> cancels;
};

// One voucher row on a screen of its own, where a finger reaches its buttons.
class CouponOrderCellTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // loadFirst returns the first view in the layout resource for this identifier, or null,
        // which the ASSERT stops at.
        cell = LayoutResource::loadFirst<CouponOrderCell>(CouponOrderCell::kIdentifier);
        ASSERT_TRUE(cell);
        reports = std::make_shared<Reports>();
        // The fixture itself holds reports for the whole test, so the delegate always points to a
        // live object.
        cell->delegate = reports;
        screen = std::make_shared<ViewController>();
        window = std::make_shared<Window>();
        window->setRootViewController(screen);
        window->makeKeyAndVisible();
        screen->view()->addSubview(cell);
        driver = std::make_unique<UiDriver>(window);
    }
    void TearDown() override {
        // The driver refers to the window, so it is dropped before the rest is torn down.
        driver.reset();
        PopupRegistry::reset();
        QuorviTest::TearDown();
    }

    std::shared_ptr<CouponOrderCell> cell;
    std::shared_ptr<Reports> reports;
    std::shared_ptr<ViewController> screen;
    std::shared_ptr<Window> window;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(CouponOrderCellTest, EndDatesReadAsYearMonthDayWithoutLeadingZeros) {
    struct Case {
        const char* sent;
        const char* shown;
    };
    // The time of day is dropped, and leading zeros go from both the month and the day: "01-09"
    // becomes 1月9日.
    const Case cases[] = {
        {"2027-05-03 00:00:00", "2027年5月3日"},
        {"2026-12-31 23:59:59", "2026年12月31日"},
        {"2027-01-09 08:00:00", "2027年1月9日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sent);
        auto voucher = MyPreferInfo::initWithDic(
            Json{{"enddate", c.sent}, {"productname", "火锅套餐"}, {"couponcode", "1234-5678"}, {"iconurl", ""}});
        cell->setPreferInfo(voucher);
        EXPECT_EQ(cell->totalPricelabel->text(), c.shown);
        EXPECT_EQ(cell->productNameLabel->text(), "火锅套餐");
        EXPECT_EQ(cell->buyNum->text(), "1234-5678");
        // The row holds preferInfo weakly; lock() returns the same voucher because the test still
        // owns it.
        EXPECT_EQ(cell->preferInfo.lock(), voucher);
    }
    // A missing date formats to an empty string.
    EXPECT_EQ(CouponOrderCell::getDateFromNSDate(std::nullopt), "");
    // An empty iconurl leaves the placeholder image in the icon.
    EXPECT_TRUE(cell->icon->image()) << "no picture address shows the placeholder";
}

TEST_F(CouponOrderCellTest, AnOrdersEndDateIsItsFirstTenCharacters) {
    // The date is the first ten characters counted as characters, not bytes: shorter text comes
    // back whole, and the Chinese date is cut after its tenth character.
    const std::pair<const char*, const char*> cases[] = {
        {"2027-05-03 12:00:00", "2027-05-03"},
        {"2027-5-3", "2027-5-3"},
        {"", ""},
        {"二〇二七年五月三日星期一", "二〇二七年五月三日星"},
    };
    for (const auto& [sent, shown] : cases) EXPECT_EQ(CouponOrderCell::getDateFrom(sent), shown) << sent;

    auto order = OrderInfo::initWithDic(Json{{"enddate", "2027-05-03 12:00:00"},
                                             {"productname", "洗剪吹"},
                                             {"couponcode", "88886666"},
                                             {"imageurl", "http://img.test/v.png"}});
    cell->setOrderInfo(order);
    EXPECT_EQ(cell->totalPricelabel->text(), "2027-05-03");
    EXPECT_EQ(cell->productNameLabel->text(), "洗剪吹");
    EXPECT_EQ(cell->buyNum->text(), "88886666");
    EXPECT_EQ(cell->icon->imageURL(), "http://img.test/v.png");
}

// Taps at 0 s and 0.1 s give one report 0.2 s after the second tap, at 0.3 s: there is none yet at
// 0.25 s, and exactly one by 0.35 s.
TEST_F(CouponOrderCellTest, QuickPayTapsReportOnceAFifthOfASecondAfterTheLast) {
    driver->tap(By::text("付款"));
    advance(0.1);
    driver->tap(By::text("付款"));
    advance(0.15);
    EXPECT_TRUE(reports->pays.empty());
    advance(0.1);
    ASSERT_EQ(reports->pays.size(), 1u);
    EXPECT_NEAR(reports->pays[0], 0.3, 1e-9);
    EXPECT_TRUE(reports->cancels.empty());
}

TEST_F(CouponOrderCellTest, CancelReportsOnlyAfterYesAndAPendingPayIsNotWithdrawnByIt) {
    driver->tap(By::text("取消"));
    auto alerts = PopupRegistry::alerts();
    // The cancel button shows one confirm alert, with a title and no message.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts.back()->title(), "您确定取消订单吗?");
    EXPECT_FALSE(alerts.back()->message());
    // Answering no dismisses the alert without any report, even after a second.
    driver->tapAlertButton("否");
    advance(1);
    EXPECT_TRUE(reports->cancels.empty());

    // Pay and then a confirmed cancel both report within 0.5 s; the cancel does not withdraw the
    // pay report that is waiting.
    driver->tap(By::text("付款"));
    driver->tap(By::text("取消"));
    driver->tapAlertButton("是");
    advance(0.5);
    EXPECT_EQ(reports->pays.size(), 1u);
    EXPECT_EQ(reports->cancels.size(), 1u);
}

TEST_F(CouponOrderCellTest, ARowWithoutDelegateReportsToNobody) {
    // With no delegate, the pay and cancel taps still run but reach no one, so reports stays
    // empty.
    cell->delegate.reset();
    driver->tap(By::text("付款"));
    driver->tap(By::text("取消"));
    driver->tapAlertButton("是");
    advance(1);
    EXPECT_TRUE(reports->pays.empty());
    EXPECT_TRUE(reports->cancels.empty());
}

}  // namespace coupon_order_cell_test
