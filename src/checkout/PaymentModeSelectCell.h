#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class View;
}  // namespace platform

namespace quorvi {

class PaymentModeSelectCellDelegate;

// The choice between paying online and at the shop; the at-shop option shows only for deals
// that allow it. No order form shows this row.
class PaymentModeSelectCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PaymentModeSelectCell)

  public:
    static constexpr const char* kIdentifier = "PaymentModeSelectCell";
    static constexpr const char* kChosen = "icon_multiple_choice_select.png";
    static constexpr const char* kNotChosen = "icon_multiple_choice_no_select.png";
    static void bindings(platform::LayoutBindings& b);

    void setSupportOfflinePay(bool support);
    void configCell(bool online);
    void onlineButtonAction(platform::Button& sender);
    void offlineButtonAction(platform::Button& sender);

    std::shared_ptr<platform::ImageView> onlineImageView;
    std::shared_ptr<platform::ImageView> offlineImageView;
    std::shared_ptr<platform::View> offlineView;
    bool isOnline = true;
    bool supportOfflinePay = false;
    std::weak_ptr<PaymentModeSelectCellDelegate> delegate;

  private:
    void showChoice();
    void tell();
};

}  // namespace quorvi
