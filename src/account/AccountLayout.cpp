/*
 * Builds pieces the account screens share: a light grey root view the size of the phone, and a
 * 44-point orange bar with a centred white title and an optional back button at its left.
 */
#include "account/AccountLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> AccountLayout::screenView() {
    auto root = std::make_shared<View>(Rect{0, 0, 320, 568});
    root->setBackgroundColor(Color::rgb255(245, 245, 245));
    return root;
}

std::shared_ptr<View> AccountLayout::navigationBar(const std::string& title, std::shared_ptr<Button>* back) {
    auto bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    // At x 90 and 140 wide, the title sits centred in the 320-point bar (90 + 140 + 90).
    auto label = std::make_shared<Label>(Rect{90, 0, 140, 44});
    label->setText(title);
    label->setTextAlignment(TextAlignment::Center);
    label->setTextColor(Color::white());
    bar->addSubview(label);
    // back is an out-parameter: when the caller passes null no button is made; otherwise the
    // caller receives the button so it can bind its action.
    if (back) {
        *back = std::make_shared<Button>(Rect{0, 0, 60, 44});
        (*back)->setTitle(std::string("返回"));
        bar->addSubview(*back);
    }
    return bar;
}

}  // namespace quorvi
