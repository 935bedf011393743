/*
 * Builds and drives the foot of the order form. The layout block creates the view with two
 * image-and-label badges and registers them under outlet names, and bindings connects those names
 * to the view's members. configView then sets each badge from the deal's flags and adds a submit
 * button, whose tap reaches submitButtonAction and goes on to the delegate while it lives.
 * configView calls shared_from_this, so the view must already be owned by a shared_ptr, as the
 * layout block's make_shared provides.
 */
#include "checkout/SubmitOrderFooterView.h"

#include "checkout/SubmitOrderFooterViewDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/RefundBadge.h"

using namespace platform;

namespace quorvi {

// These names must match the ones the layout block passes to b.outlet. configView dereferences all
// four pointers, so they must be bound before it runs.
void SubmitOrderFooterView::bindings(LayoutBindings& b) {
    b.outlet("refundImageView", &SubmitOrderFooterView::refundImageView)
        .outlet("expiredRefundImageView", &SubmitOrderFooterView::expiredRefundImageView)
        .outlet("refundLabel", &SubmitOrderFooterView::refundLabel)
        .outlet("expiredRefundLabel", &SubmitOrderFooterView::expiredRefundLabel);
}

void SubmitOrderFooterView::configView(bool isRefund, bool isExpiredRefund) {
    // The deal's own promises, as its page shows them.
    showRefundBadge(*refundImageView, *refundLabel, isRefund, "随时退款");
    showRefundBadge(*expiredRefundImageView, *expiredRefundLabel, isExpiredRefund, "过期退款");
    // The button spans x 20 to 300 of the 320-wide footer and y 0 to 40, so it sits above the
    // badges at y 58 to 78.
    auto button = std::make_shared<Button>(Rect{20, 0, 280, 40});
    // Both states use the same stretch caps, so the normal and highlighted backgrounds resize
    // alike.
    button->setBackgroundImage(Image::named("btn_pink.png")->stretchableImage(25, 12));
    button->setBackgroundImage(Image::named("btn_pink_h.png")->stretchableImage(25, 12), ControlState::Highlighted);
    button->setTag(0);
    button->setTitle("提交订单");
    button->setTitleColor(Color::white());
    // The footer owns the button through its subviews. The handler therefore holds the footer
    // weakly, because a strong capture would keep each alive through the other.
    auto weakSelf = std::weak_ptr<SubmitOrderFooterView>(
        std::static_pointer_cast<SubmitOrderFooterView>(shared_from_this()));
    button->addTarget(
        weakSelf,
        [weakSelf](Control& sender) {
            // A tap that comes after the footer is gone is dropped.
            if (auto self = weakSelf.lock()) self->submitButtonAction(static_cast<Button&>(sender));
        },
        ControlEvents::TouchUpInside);
    addSubview(button);
}

void SubmitOrderFooterView::submitButtonAction(Button& sender) {
    // With no delegate set, or one already freed, the tap does nothing.
    if (auto listener = delegate.lock()) listener->didSubmitButtonClicked(*this, sender);
}

// The two badges, side by side, under the place of the submit button.
PLATFORM_LAYOUT(void, "SubmitOrderFooterView", b) {
    auto footer = b.top(std::make_shared<SubmitOrderFooterView>());
    footer->setFrame(Rect{0, 0, 320, 110});
    // The picture sits at (x, 60) and is 16 high; the label starts 20 to its right at y 58 and is
    // 20 high. Both centres land on y 68 (60 + 8 and 58 + 10).
    auto badge = [&](double x, const char* image, const char* text, const char* imageOutlet, const char* labelOutlet) {
        auto picture = std::make_shared<ImageView>(Rect{x, 60, 16, 16});
        picture->setImage(Image::named(image));
        auto label = std::make_shared<Label>(Rect{x + 20, 58, 110, 20});
        label->setFont(Font::systemFont(13));
        label->setText(text);
        footer->addSubview(picture);
        footer->addSubview(label);
        b.outlet(footer, imageOutlet, picture);
        b.outlet(footer, labelOutlet, label);
    };
    badge(30, "support_any_refund.png", "支持随时退款", "refundImageView", "refundLabel");
    // The second badge starts at x 170, so its label ends at 170 + 20 + 110 = 300, inside the
    // 320-wide footer.
    badge(170, "support_any_refund.png", "支持过期退款", "expiredRefundImageView", "expiredRefundLabel");
}

}  // namespace quorvi
