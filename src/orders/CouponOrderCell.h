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

class CouponOrderCellDelegate;
class MyPreferInfo;
class OrderInfo;

// The row of one voucher: picture, product name, voucher code and end date, with pay and cancel
// (after a confirmation) reported to the delegate. Both reports wait 0.2 s and a repeat within
// that time replaces the waiting one, so quick double taps report once.
class CouponOrderCell : public platform::TableViewCell,
                        public platform::LayoutOwner,
                        public platform::AlertViewDelegate {
    PLATFORM_CLASS(CouponOrderCell)

  public:
    static constexpr const char* kIdentifier = "CouponOrderCell";
    static constexpr const char* kPlaceholder = "list_default_pic";
    static constexpr double kReportDelay = 0.2;

    static void bindings(platform::LayoutBindings& b);

    void setPreferInfo(const std::shared_ptr<MyPreferInfo>& info);
    void setOrderInfo(const std::shared_ptr<OrderInfo>& info);

    // "%d年%d月%d日" in the phone's time zone, without leading zeros; empty without a date.
    static std::string getDateFromNSDate(const std::optional<Date>& date);
    // The first ten UTF-16 units of the text; a shorter text whole.
    static std::string getDateFrom(const std::string& text);

    void cancelAction(platform::Button& sender);
    void commitAction(platform::Button& sender);
    void clickedButtonAtIndex(platform::AlertView& alertView, int buttonIndex) override;
    void orderPay();
    void orderCancel();

    std::weak_ptr<MyPreferInfo> preferInfo;
    std::weak_ptr<OrderInfo> orderInfo;
    std::weak_ptr<CouponOrderCellDelegate> delegate;

    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> productNameLabel;
    std::shared_ptr<platform::Label> buyNum;
    std::shared_ptr<platform::Label> totalPricelabel;
    std::shared_ptr<platform::Label> dateLabel;

  private:
    void fill(const std::optional<std::string>& iconUrl, const std::optional<std::string>& productName,
              const std::optional<std::string>& couponCode, const std::string& endDate);
    // Waits kReportDelay under `token`, withdrawing what waited under it before.
    void scheduleReport(LatestCall& token, void (CouponOrderCell::*report)());

    // The identities the two waiting reports are withdrawn by, apart so one never withdraws the other.
    LatestCall payReport_{kReportDelay};
    LatestCall cancelReport_{kReportDelay};
};

}  // namespace quorvi
