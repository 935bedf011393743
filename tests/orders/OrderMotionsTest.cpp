/*
 * Checks the order screens' animations with VoucherTest's helpers. Tab-marker slides come from
 * tabMarkerMotions, one per tab, and each is checked by expectMotion. The booking list also gets a
 * timed step, read before and after a set moment, and an edit-mode row slide. Empty pages let the
 * paid and unpaid lists load with no rows, so only their markers move. Booking pages give the
 * booking list rows to select and edit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "orders/MyWaitingVoucherViewController.h"
#include "orders/OrderListViewController.h"
#include "orders/ReserveOrderListController.h"
#include "orders/TuanQuanViewController.h"
#include "orders/VoucherTest.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/TableView.h"
#include "platform/ui/TableViewCell.h"
#include "platform/ui/View.h"
#include "support/MotionReading.h"
#include "support/TabMarkerMotions.h"

using namespace platform;
using namespace quorvi;

namespace {

constexpr const char* kBookings = ReserveOrderListController::kAction;

// What the order lists show moving: a row per motion, read half-way, and a row per timed change.
class OrderMotionsTest : public VoucherTest {
  protected:
    // The marker's slides as a finger chooses each tab.
    std::vector<NamedMotion> markerMotions(const std::shared_ptr<ImageView>& marker, const MarkedTabs& tabs) {
        // Each tab is chosen through tapWhenAnswered rather than a plain tap.
        return tabMarkerMotions(marker, tabs, [this](const std::shared_ptr<Button>& tab) { tapWhenAnswered(tab); });
    }
    // hasmore false and no orders: a list opened on this page has no rows and asks for no more.
    static Json emptyPage() { return {{"result", "1"}, {"hasmore", false}, {"info", Json::array()}}; }
    // `count` salon bookings of one voucher each, in that state.
    static Json bookings(int count, int status) {
        // Group i has id "G"+i and holds one order with id i and the status sent as a string. For
        // example, bookings(2, 1) gives G1 and G2 with orders 1 and 2, both with status "1".
        Json info = Json::array();
        for (int i = 1; i <= count; ++i)
            info.push_back({{"ordergroupid", "G" + std::to_string(i)},
                            {"contracttime", "2026-12-20 10:00"},
                            {"partnercustomername", "发型师" + std::to_string(i)},
                            {"partnername", "沙龙" + std::to_string(i)},
                            {"orderlist", Json::array({{{"orderid", i},
                                                        {"status", std::to_string(status)},
                                                        {"sellingprice", 88},
                                                        {"ordertime", "2026-12-21 14:30"},
                                                        {"productname", "服务" + std::to_string(i)},
                                                        {"imageurl", ""}}})}});
        return {{"result", "1"}, {"hasmore", false}, {"info", info}};
    }
};

TEST_F(OrderMotionsTest, ThePaidAndUnpaidOrderListsSlideTheirMarkerUnderTheChosenTab) {
    // Queued before opening, so the list's first request is answered at once.
    server.answerJson(OrderListViewController::kAction, emptyPage());
    auto paid = openList<OrderListViewController>(OrderListViewController::kAction);
    for (const auto& motion :
         markerMotions(paid->slideImageView, {{"the seat orders", paid->shopButton}, {"the orders", paid->couponButton}}))
        expectMotion(motion);

    // Customer info and the unpaid list are answered before the unpaid screen opens.
    server.answerJson("GetCustomerInfo", Json{{"result", "1"}, {"grouppuchasesavemoney", 12.5}});
    server.answerJson(MyWaitingVoucherViewController::kAction, emptyPage());
    // The number of unpaid-list requests already made is passed to openList together with the
    // action.
    const size_t asked = requestCount(MyWaitingVoucherViewController::kAction);
    auto unpaid = openList<MyWaitingVoucherViewController>(MyWaitingVoucherViewController::kAction, asked);
    for (const auto& motion : markerMotions(unpaid->slideImageView, {{"the unpaid seat orders", unpaid->shopButton},
                                                                     {"the unpaid orders", unpaid->couponButton}}))
        expectMotion(motion);
}

TEST_F(OrderMotionsTest, TheOlderVoucherListSlidesItsMarkerUnderTheChosenTab) {
    // No answers are queued; this older list's marker is checked across its three tab buttons.
    auto vouchers = std::make_shared<TuanQuanViewController>();
    show(vouchers);
    for (const auto& motion : markerMotions(vouchers->barImage, {{"the used vouchers", vouchers->usedBtn},
                                                                 {"the third list", vouchers->notUseBtn},
                                                                 {"the unused vouchers", vouchers->noUseBtn}}))
        expectMotion(motion);
}

TEST_F(OrderMotionsTest, TheBookingListSlidesItsMarkerReloadsAtTheSlidesEndAndSlidesIntoEditing) {
    server.answerJson(kBookings, bookings(2, 1));
    auto list = openList<ReserveOrderListController>(kBookings);
    for (const auto& motion : markerMotions(list->slideImageView, {{"the booked tab", list->itemTwo},
                                                                   {"the finished tab", list->itemThree},
                                                                   {"the unpaid tab", list->itemOne}}))
        expectMotion(motion);

    // A reload leaves no row selected: a row picked in the booked tab's table shows when it is.
    settle();
    // Selects the first booked row without animation, so a reload can be seen clearing it.
    list->tableViewTwo->selectRowAtIndexPath(IndexPath{0, 0}, false, TableViewScrollPosition::None);
    // Before 0.25 seconds the row must still be picked, and after that it must not be. This places
    // the reload at the moment the marker arrives, not at the swipe's start.
    expectTimedStep({.what = "a swipe to the booked tab reloads its table when the marker is under the tab",
                     .start = [&] { list->switchMe(1); },
                     .seen = [&] { return std::string(list->tableViewTwo->indexPathForSelectedRow() ? "a row picked"
                                                                                                  : "no row picked"); },
                     .before = "a row picked",
                     .after = "no row picked",
                     .at = 0.25});

    // Back to the unpaid tab, with half a second for its slide and reload to finish.
    list->switchMe(0);
    advance(0.5);
    auto unpaidRow = [&]() -> const View& {
        // The cell is fetched again on each read, so the motion follows whatever content view the
        // table shows at that moment.
        return *list->tableViewOne->cellForRowAtIndexPath(IndexPath{0, 0})->contentView();
    };
    // Makes sure a first unpaid row exists before the motion dereferences it.
    ASSERT_TRUE(list->tableViewOne->cellForRowAtIndexPath(IndexPath{0, 0}));
    // After the edit tap, the row's content view slides from x 0 to the editing indent over the
    // cell's editing time.
    expectMotion({.what = "the edit button: the rows make room for the delete control, sliding",
                  .start = [&] { driver->tap(list->editButton); },
                  .view = unpaidRow,
                  .read = Seen::x,
                  .from = 0,
                  .to = TableViewCell::kEditingIndent,
                  .duration = TableViewCell::kEditingSeconds});
}

}  // namespace
