/*
 * Builds the load-more button and switches it between its resting look and its loading look.
 * displayIndicator makes the spinner once and reuses it afterwards. hideIndicator undoes each of
 * those changes and also works before any spinner exists.
 */
#include "shell/MoreButton.h"

#include "platform/foundation/Device.h"
#include "platform/ui/ActivityIndicator.h"
#include "platform/ui/Label.h"

using namespace platform;

namespace quorvi {

MoreButton::MoreButton() : Button(ButtonType::Custom) {}

std::shared_ptr<MoreButton> MoreButton::button() {
    auto button = std::make_shared<MoreButton>();
    double screenWidth = Device::current().screenSize().width;
    // Centred by taking half the width less half the button: a 320-wide screen gives x 110.
    button->setFrame({screenWidth / 2 - 50, 0, 100, 34});
    button->setBackgroundColor(Color::clear());
    button->setTitleColor(Color::darkGray(), ControlState::Normal);
    button->titleLabel()->setFont(Font::systemFont(14));
    button->setTitle(std::string(kTitle), ControlState::Normal);
    return button;
}

void MoreButton::displayIndicator() {
    if (!_indicator) {
        Rect bounds = this->bounds();
        double side = bounds.height();
        _indicator = std::make_shared<ActivityIndicator>(ActivityIndicatorStyle::Gray);
        // A square spinner as tall as the button, 60 left of centre: 100 x 34 bounds give x = (100
        // - 34) / 2 - 60 = -27.
        _indicator->setFrame({(bounds.width() - side) / 2 - 60, 0, side, side});
        _indicator->setTransform(Transform::scale(0.75, 0.75));
        addSubview(_indicator);
    }
    // Disabled so that a tap during loading cannot ask for the page a second time.
    setEnabled(false);
    _indicator->setHidden(false);
    setTitle(std::string(kLoadingTitle), ControlState::Normal);
    _indicator->startAnimating();
}

void MoreButton::hideIndicator() {
    // Enabled again before the spinner stops, and the resting title comes back.
    setEnabled(true);
    if (_indicator) {
        _indicator->stopAnimating();
        _indicator->setHidden(true);
    }
    setTitle(std::string(kTitle), ControlState::Normal);
}

}  // namespace quorvi
