#pragma once

#include <memory>
#include <optional>
#include <string>

#include "model/RecordText.h"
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

class MyPreferInfo;
class OrderInfo;
class ReserveOrderCellDelegate;

// One voucher of a salon reservation order, or one voucher record of the coupon voucher list:
// picture, name, price (or code) and order time (or end date). Its pay and cancel buttons reach
// the delegate 0.2 s after the last tap of a burst; the reservation lists give it none and switch
// its touches off.
class ReserveOrderCell : public platform::TableViewCell,
                         public platform::LayoutOwner,
                         public platform::AlertViewDelegate {
    PLATFORM_CLASS(ReserveOrderCell)

  public:
    static constexpr const char* kIdentifier = "ReserveOrderCell";
    static constexpr double kRowHeight = 93;
    // A voucher's "status" while its order is unpaid.
    static constexpr int kUnpaidVoucher = 1;
    static constexpr double kForwardDelay = 0.2;

    static void bindings(platform::LayoutBindings& b);

    void setOrderInfo(const std::shared_ptr<OrderInfo>& info);
    void setPreferInfo(const std::shared_ptr<MyPreferInfo>& info);

    void commitAction(platform::Button& sender);
    void cancelAction(platform::Button& sender);
    void orderPay();
    void orderCancel();
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;

    // "%d年%d月%d日" in the phone's calendar.
    static std::string getDateFromNSDate(const Date& date);

    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> buyNum;
    std::shared_ptr<platform::Label> totalPricelabel;
    std::shared_ptr<platform::Label> dateLabel;
    std::weak_ptr<OrderInfo> orderInfo;
    std::weak_ptr<MyPreferInfo> preferInfo;
    std::weak_ptr<ReserveOrderCellDelegate> delegate;

  private:
    void showIcon(const std::optional<std::string>& url);
    void showActions(bool shown);
    // A tap replaces the pending forward of its own kind only.
    void forwardLater(LatestCall& kind, void (ReserveOrderCell::*forward)());

    LatestCall payForward_{kForwardDelay};
    LatestCall cancelForward_{kForwardDelay};
};

}  // namespace quorvi
