/*
 * A table cell offering a choice between paying online and paying at the shop. The layout block
 * builds it in code, and bindings wire it up by name. isOnline is its only choice state:
 * showChoice draws both check images from it, and tell reports it to the weak delegate after each
 * tap. setSupportOfflinePay shows or hides the at-shop area and also changes how the online button
 * behaves. Without at-shop payment the online button can only select online; with it, both buttons
 * toggle. The outlets must be bound before any method runs, because each method dereferences them.
 */
#include "checkout/PaymentModeSelectCell.h"

#include "checkout/PaymentModeSelectCellDelegate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutResource.h"

using namespace platform;

namespace quorvi {

// These names must match the ones the layout block below registers.
void PaymentModeSelectCell::bindings(LayoutBindings& b) {
    b.outlet("onlineImageView", &PaymentModeSelectCell::onlineImageView)
        .outlet("offlineImageView", &PaymentModeSelectCell::offlineImageView)
        .outlet("offlineView", &PaymentModeSelectCell::offlineView)
        .action("onlineButtonAction:", &PaymentModeSelectCell::onlineButtonAction)
        .action("offlineButtonAction:", &PaymentModeSelectCell::offlineButtonAction);
}

void PaymentModeSelectCell::setSupportOfflinePay(bool support) {
    supportOfflinePay = support;
    // Hiding offlineView hides the at-shop check image and its button together, since both are its
    // subviews.
    offlineView->setHidden(!support);
}

// Sets and draws the choice without telling the delegate; only taps notify it.
void PaymentModeSelectCell::configCell(bool online) {
    isOnline = online;
    showChoice();
}

void PaymentModeSelectCell::onlineButtonAction(Button&) {
    // Without at-shop payment the online button can never deselect. It forces online and redraws
    // only the online image.
    if (!supportOfflinePay) {
        isOnline = true;
        onlineImageView->setImage(Image::named(kChosen));
    } else {
        // With at-shop payment, a tap on online flips the choice, so tapping it while online
        // already chosen switches to at-shop.
        isOnline = !isOnline;
        showChoice();
    }
    tell();
}

void PaymentModeSelectCell::offlineButtonAction(Button&) {
    // The at-shop button always flips the choice.
    isOnline = !isOnline;
    showChoice();
    tell();
}

void PaymentModeSelectCell::showChoice() {
    onlineImageView->setImage(Image::named(isOnline ? kChosen : kNotChosen));
    offlineImageView->setImage(Image::named(isOnline ? kNotChosen : kChosen));
}

void PaymentModeSelectCell::tell() {
    // Nothing is told if the delegate has been released; the lock keeps it alive for the length of
    // the call.
    if (auto listener = delegate.lock()) listener->didModeSelect(*this, isOnline);
}

// "在线支付" at the left, "到店支付" in its own area at the right.
PLATFORM_LAYOUT(void, "PaymentModeSelectCell", b) {
    // The cell is the layout's top object. Its reuse identifier is kIdentifier, so tables dequeue
    // it by that name.
    auto cell = b.top(std::make_shared<PaymentModeSelectCell>());
    cell->setFrame(Rect{0, 0, 320, 40});
    cell->setReuseIdentifier(PaymentModeSelectCell::kIdentifier);
    auto online = std::make_shared<ImageView>(Rect{20, 12, 16, 16});
    auto onlineButton = std::make_shared<Button>(Rect{10, 0, 140, 40});
    onlineButton->setTitle("在线支付");
    // The at-shop check image and button sit inside this area at x 160, with frames relative to
    // it.
    auto offlineArea = std::make_shared<View>(Rect{160, 0, 160, 40});
    auto offline = std::make_shared<ImageView>(Rect{10, 12, 16, 16});
    auto offlineButton = std::make_shared<Button>(Rect{0, 0, 140, 40});
    offlineButton->setTitle("到店支付");
    offlineArea->addSubview(offline);
    offlineArea->addSubview(offlineButton);
    cell->contentView()->addSubview(online);
    cell->contentView()->addSubview(onlineButton);
    cell->contentView()->addSubview(offlineArea);
    // Outlets and actions are registered against the cell, matching the names in bindings.
    b.outlet(cell, "onlineImageView", online);
    b.outlet(cell, "offlineImageView", offline);
    b.outlet(cell, "offlineView", offlineArea);
    b.action(cell, onlineButton, "onlineButtonAction:");
    b.action(cell, offlineButton, "offlineButtonAction:");
}

}  // namespace quorvi
