#pragma once

#include <memory>
#include <string>

#include "platform/ui/AlertView.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"
#include "shell/LatestCall.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class OrderInfo;
class WaitForPayCellDelegate;

// The row of an order waiting for payment: picture, name, order time, count and total, with a
// pay button and a cancel button (after a confirmation). A burst of taps on either reaches the
// list once, kActionDelay after the last.
class WaitForPayCell : public platform::TableViewCell,
                       public platform::LayoutOwner,
                       public platform::AlertViewDelegate {
    PLATFORM_CLASS(WaitForPayCell)

  public:
    static constexpr const char* kIdentifier = "WaitForPayCell";
    static constexpr double kActionDelay = 0.2;
    static constexpr const char* kCancelQuestion = "您确定取消订单吗?";
    static constexpr const char* kPlaceholder = "list_default_pic";

    static void bindings(platform::LayoutBindings& b);

    // Fills every part afresh from the order.
    void setOrderInfo(std::shared_ptr<OrderInfo> record);
    // "%@元" of the formatted count × unit price.
    // The row's total from the unit price in fen, exact.
    static std::string totalText(long long unitFen, int count);

    void commitAction(platform::Button& sender);
    void cancelAction(platform::Button& sender);
    void orderPay();
    void orderCancel();

    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // The list's record; the list owns it.
    std::shared_ptr<OrderInfo> orderInfo;
    std::weak_ptr<WaitForPayCellDelegate> delegate;

    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> dateLabel;
    std::shared_ptr<platform::Label> buyNum;
    std::shared_ptr<platform::Label> totalPricelabel;

  private:
    // One pending forward per kind: a tap withdraws only the pending forward of its own kind.
    LatestCall pay_{kActionDelay};
    LatestCall cancel_{kActionDelay};
};

}  // namespace quorvi
