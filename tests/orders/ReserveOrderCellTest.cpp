/*
 * Tests the booking row loaded from its layout resource. It can be filled from an order or a
 * voucher record, debounces pay taps, and asks before a cancel; pay and cancel are forwarded to a
 * delegate. The recording delegate stores the test-clock time of each call, so tests can check
 * when a forward happens, not just whether it does. Tests that tap put the row in a window of its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/MyPreferInfo.h"
#include "model/OrderInfo.h"
#include "orders/ReserveOrderCell.h"
#include "orders/ReserveOrderCellDelegate.h"
#include "platform/foundation/Json.h"
#include "platform/foundation/RunLoop.h"
#include "platform/testing/UiDriver.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/PopupRegistry.h"
#include "platform/ui/Window.h"
#include "shell/BaseViewController.h"
#include "support/QuorviTest.h"

using namespace platform;
using namespace quorvi;

namespace {

// Counts what the row forwards, with the virtual time of each forward.
class RecordingRowDelegate : public ReserveOrderCellDelegate {
  public:
    // Each forward records the main run loop's current time.
    void didPayOrder(ReserveOrderCell&) override { pays.push_back(RunLoop::main().now()); }
    void didCancelOrder(ReserveOrderCell&) override { cancels.push_back(RunLoop::main().now()); }
    std::vector<double> pays;
    std::vector<double> cancels;
};

class ReserveOrderCellTest : public QuorviTest {
  protected:
    void SetUp() override {
        QuorviTest::SetUp();
        // A fresh row is loaded from its layout for every test; ASSERT ends the test if the layout
        // yields none.
        cell = LayoutResource::loadFirst<ReserveOrderCell>(ReserveOrderCell::kIdentifier);
        ASSERT_TRUE(cell);
    }
    // The row on a screen of its own, where a finger reaches its buttons.
    void showOnScreen() {
        auto screen = std::make_shared<BaseViewController>();
        window = std::make_shared<Window>();
        window->setRootViewController(std::make_shared<NavigationController>(screen));
        window->makeKeyAndVisible();
        // The row sits on the screen's view inside a visible window, and only then is the driver
        // made, so taps can reach its buttons.
        screen->view()->addSubview(cell);
        driver = std::make_unique<UiDriver>(window);
    }
    void TearDown() override {
        driver.reset();
        QuorviTest::TearDown();
    }

    std::shared_ptr<ReserveOrderCell> cell;
    std::shared_ptr<Window> window;
    std::unique_ptr<UiDriver> driver;
};

TEST_F(ReserveOrderCellTest, AnOrderVoucherShowsItsPriceWithTwoDecimalsAndItsOrderTimeAsSent) {
    struct Case {
        double price;
        const char* shown;
    };
    // The price shows with two decimals: 12.5 becomes "12.50" and 0 becomes "0.00".
    for (const Case& c : {Case{12.5, "12.50"}, Case{0, "0.00"}, Case{88, "88.00"}, Case{19.99, "19.99"}}) {
        SCOPED_TRACE(c.shown);
        auto voucher = OrderInfo::initWithDic(Json{{"productname", "精剪造型"},
                                                   {"sellingprice", c.price},
                                                   {"ordertime", "2026-12-01 09:30:00"},
                                                   {"imageurl", "http://img.test/cut.png"}});
        cell->setOrderInfo(voucher);
        EXPECT_EQ(cell->productNameLabel->text(), "精剪造型");
        // The buyNum label shows the price here and the totalPricelabel label shows the order
        // time.
        EXPECT_EQ(cell->buyNum->text(), c.shown);
        EXPECT_EQ(cell->totalPricelabel->text(), "2026-12-01 09:30:00");
        // The row keeps a weak reference; locking it yields the same order object.
        EXPECT_EQ(cell->orderInfo.lock(), voucher);
    }
}

TEST_F(ReserveOrderCellTest, AVoucherRecordShowsItsCodeAndItsEndDayWithoutLeadingZeros) {
    struct Case {
        const char* endDate;  // as the services send it
        const char* shown;
    };
    // Leading zeros are dropped from month and day: "2015-03-07 …" shows as "2015年3月7日". An empty
    // case leaves enddate out of the record and expects empty text.
    const Case cases[] = {{"2015-03-07 23:59:59", "2015年3月7日"},
                          {"2026-12-31 00:00:00", "2026年12月31日"},
                          {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endDate);
        Json record = {{"productname", "【丽人坊】洗剪吹"}, {"couponcode", "8812-3345"}};
        if (*c.endDate) record["enddate"] = c.endDate;
        auto voucher = MyPreferInfo::initWithDic(record);
        cell->setPreferInfo(voucher);
        EXPECT_EQ(cell->productNameLabel->text(), "【丽人坊】洗剪吹");
        // For a voucher record the buyNum label shows the voucher code.
        EXPECT_EQ(cell->buyNum->text(), "8812-3345");
        EXPECT_EQ(cell->totalPricelabel->text(), c.shown);
    }
}

TEST_F(ReserveOrderCellTest, ABurstOfPayTapsForwardsOnceAFifthOfASecondAfterTheLast) {
    showOnScreen();
    auto delegate = std::make_shared<RecordingRowDelegate>();
    cell->delegate = delegate;

    // Taps come at times 0 and 0.1. At 0.25 nothing has been forwarded, because the second tap
    // restarted the wait.
    driver->tap(By::text("付款"));
    advance(0.1);
    driver->tap(By::text("付款"));
    advance(0.15);
    EXPECT_TRUE(delegate->pays.empty()) << "the second tap replaced the first";
    advance(0.1);
    ASSERT_EQ(delegate->pays.size(), 1u);
    // One forward, at 0.3: the last tap at 0.1 plus the 0.2-second wait.
    EXPECT_DOUBLE_EQ(delegate->pays[0], 0.3);
    advance(1);
    EXPECT_EQ(delegate->pays.size(), 1u);
}

TEST_F(ReserveOrderCellTest, CancelForwardsOnlyAfterYesAndNotAPendingPay) {
    showOnScreen();
    auto delegate = std::make_shared<RecordingRowDelegate>();
    cell->delegate = delegate;

    driver->tap(By::text("取消"));
    ASSERT_FALSE(PopupRegistry::alerts().empty());
    EXPECT_EQ(PopupRegistry::alerts().back()->title(), "您确定取消订单吗?");
    // "否" dismisses the confirmation, and no cancel is forwarded even a second later.
    driver->tapAlertButton("否");
    advance(1);
    EXPECT_TRUE(delegate->cancels.empty());

    // A pay tap and a confirmed cancel are two kinds: neither drops the other.
    driver->tap(By::text("付款"));
    driver->tap(By::text("取消"));
    driver->tapAlertButton("是");
    advance(0.2);
    EXPECT_EQ(delegate->pays.size(), 1u);
    EXPECT_EQ(delegate->cancels.size(), 1u);
}

TEST_F(ReserveOrderCellTest, WithoutADelegateOrWithTouchesOffTheButtonsChangeNothing) {
    showOnScreen();
    // With no delegate set, pay and a confirmed cancel still run without failing.
    driver->tap(By::text("付款"));
    driver->tap(By::text("取消"));
    driver->tapAlertButton("是");
    advance(1);  // nobody to tell: nothing happens, nothing breaks

    auto delegate = std::make_shared<RecordingRowDelegate>();
    cell->delegate = delegate;
    cell->setUserInteractionEnabled(false);
    // With interaction off, the driver cannot tap the button and throws UiDriverError, and nothing
    // is forwarded.
    EXPECT_THROW(driver->tap(By::text("付款")), UiDriverError);
    advance(1);
    EXPECT_TRUE(delegate->pays.empty());
}

TEST_F(ReserveOrderCellTest, EveryLayoutBinds) {
    // checkAll returns an empty collection when every layout binds.
    EXPECT_TRUE(LayoutResource::checkAll().empty());
}

}  // namespace
