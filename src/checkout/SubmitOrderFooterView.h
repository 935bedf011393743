#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class SubmitOrderFooterViewDelegate;

// The foot of an order form: the two refund badges and the "提交订单" button.
class SubmitOrderFooterView : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(SubmitOrderFooterView)

  public:
    static void bindings(platform::LayoutBindings& b);

    // Adds the submit button; each call adds one more.
    void configView(bool isRefund, bool isExpiredRefund);
    void submitButtonAction(platform::Button& sender);

    std::shared_ptr<platform::ImageView> refundImageView;
    std::shared_ptr<platform::ImageView> expiredRefundImageView;
    std::shared_ptr<platform::Label> refundLabel;
    std::shared_ptr<platform::Label> expiredRefundLabel;
    std::weak_ptr<SubmitOrderFooterViewDelegate> delegate;
};

}  // namespace quorvi
