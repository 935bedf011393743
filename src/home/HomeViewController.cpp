#include "home/HomeViewController.h"

#include "platform/ui/Label.h"
#include "platform/ui/View.h"

namespace quorvi {

void HomeViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    scoreLabel = std::make_shared<platform::Label>(platform::Rect{10, 80, 220, 20});
    dengluchakan = std::make_shared<platform::Label>(platform::Rect{240, 80, 70, 20});
    view()->addSubview(scoreLabel);
    view()->addSubview(dengluchakan);
}

void HomeViewController::setScoreLabelText(const std::string& text) {
    if (scoreLabel) scoreLabel->setText(text);
}

void HomeViewController::setLoginLinkHidden(bool hidden) {
    if (dengluchakan) dengluchakan->setHidden(hidden);
}

}  // namespace quorvi
