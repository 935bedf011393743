#pragma once

#include <memory>
#include <string>

#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class ReserveListInfo;
class ReserveOrderPayCellDelegate;

// The last row of a salon booking's section: the booking's total and, by the state of its first
// voucher, pay and cancel (unpaid), "查看订单" (booked) or the mark "已过期". Cancel asks first.
// Every fill sets all three buttons, the delegate and the order id afresh, so a reused row never
// acts for the booking it showed before; a hidden button takes no taps.
class ReserveOrderPayCell : public platform::TableViewCell,
                            public platform::LayoutOwner,
                            public platform::AlertViewDelegate {
    PLATFORM_CLASS(ReserveOrderPayCell)

  public:
    static constexpr const char* kIdentifier = "ReserveOrderPayCell";
    // States of a booking's first voucher that show buttons.
    static constexpr int kUnpaid = 1;
    static constexpr int kBooked = 8;
    static constexpr int kExpired = 1024;

    static void bindings(platform::LayoutBindings& b);

    // The booking at index `row` of its tab's list; `listener` hears the buttons the state allows.
    void configCell(const std::shared_ptr<ReserveListInfo>& order, int row,
                    const std::weak_ptr<ReserveOrderPayCellDelegate>& listener);
    // "%.2f元" of the vouchers' prices added up in fen.
    static std::string totalText(const ReserveListInfo& order);
    // The vouchers' prices added up, in fen.
    static long long totalFen(const ReserveListInfo& order);

    void payAction(platform::Button& sender);
    void cancelAction(platform::Button& sender);
    void orderStatusAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void sendCancelOrderData();

    std::weak_ptr<ReserveOrderPayCellDelegate> delegate;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Button> payBtn;
    std::shared_ptr<platform::Button> cancelBtn;
    std::shared_ptr<platform::Button> orderStatus;
    std::shared_ptr<ReserveListInfo> reserveListInfo;
    // The booking's "ordergroupid" while it may be cancelled; empty otherwise.
    std::string orderid;
    int row = 0;

  private:
    static void showButton(platform::Button& button, bool shown);
};

}  // namespace quorvi
