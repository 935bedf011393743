#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "orders/WaitForPayCellDelegate.h"
#include "shell/TTRefreshTableViewController.h"

namespace platform {
class Button;
class ImageView;
class View;
}  // namespace platform

namespace quorvi {

class ConsumerInfo;
class OrderInfo;

// The customer's orders waiting for payment, in two tabs: ordinary orders and cinema seat
// orders, twenty a page. A row pays the order again on the payment-method screen, cancels it
// after a confirmation, or opens the deal. Opened by the My tab and, after a phone-bill order,
// by the payment screens (fromType 1), which may stack several of these lists; back leaves
// them all.
class MyWaitingVoucherViewController : public TTRefreshTableViewController, public WaitForPayCellDelegate {
    PLATFORM_CLASS(MyWaitingVoucherViewController)

  public:
    static constexpr const char* kAction = "GetOrderList";
    static constexpr const char* kCancelAction = "CancelOrder";
    static constexpr const char* kCustomerAction = "GetCustomerInfo";
    static constexpr int kOrderKind = 2;
    static constexpr int32_t kListPageSize = 20;
    static constexpr double kRowHeight = 86;
    static constexpr double kMoreRowHeight = 44;
    static constexpr const char* kEmptyIdentifier = "noDataIdentifier";
    static constexpr double kEmptyGrey = 0.5;
    static constexpr double kSlideDuration = 0.25;
    static constexpr int kPhoneBillOpening = 1;
    static constexpr const char* kPhoneBillNotice = "话费支付下单成功，稍后会给您发送确认支付短信！";
    static constexpr const char* kCancelledToast = "订单取消成功！";
    static constexpr const char* kSeatOrderLayout = "FilmTypeViewController";
    static constexpr const char* kOrderPayed = "order_payed";
    // An order's "seatselect".
    static constexpr int kSeatOrder = 1;
    static constexpr int kOrdinaryOrder = 0;
    // The payment screen's payType: money, or an order that may be paid with points.
    static constexpr int kMoneyPayType = 1;
    static constexpr int kPointsPayType = 2;

    using TTRefreshTableViewController::TTRefreshTableViewController;
    ~MyWaitingVoucherViewController() override;

    static void bindings(platform::LayoutBindings& b);

    void viewDidLoad() override;

    // The current tab's page; every load here asks for kind 2 (ordinary and cinema orders).
    void loadDataWithType(int kind, int32_t page);
    void loadDataForPage(int32_t page) override;
    // Page 1 of the current tab.
    void reloadOrder();
    void loadConsumerInfo();

    // Actions of the layout.
    void selectChangeAction(platform::Button& sender);
    using BaseViewController::backAction;
    void backAction(platform::View& sender) override;
    void backAction() override;

    // The rows' actions.
    void didPayOrder(WaitForPayCell& cell) override;
    void didCancelOrder(WaitForPayCell& cell) override;

    // Order rows, then the more row while more pages exist, or the no-data row alone.
    int numberOfRowsInSection(platform::TableView& tableView, int section) override;
    std::shared_ptr<platform::TableViewCell> cellForRowAtIndexPath(
        platform::TableView& tableView, const platform::IndexPath& indexPath) override;
    std::optional<double> heightForRowAtIndexPath(platform::TableView& tableView,
                                                  const platform::IndexPath& indexPath) override;
    void didSelectRowAtIndexPath(platform::TableView& tableView,
                                 const platform::IndexPath& indexPath) override;

    // The row's order; none for the more and the no-data rows.
    std::shared_ptr<OrderInfo> orderAtRow(int row) const { return rowAtIndex<OrderInfo>(row); }

    // 1 when a payment screen's phone-bill form has gone out.
    int fromType = 0;
    std::shared_ptr<ConsumerInfo> consumerInfo;
    // The cinema seat-order tab is chosen.
    bool seatSelect = false;

    std::shared_ptr<platform::Button> couponButton;
    std::shared_ptr<platform::Button> shopButton;
    std::shared_ptr<platform::ImageView> slideImageView;
    std::shared_ptr<platform::View> navBgView;
};

}  // namespace quorvi
