/*
 * Builds a title bar as three shared views returned together: the bar, the back button added to it
 * first, and a title label that is added only when a title is given.
 */
#include "shell/TitleBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

TitleBar TitleBar::make(const std::optional<Title>& title) {
    TitleBar made;
    made.bar = std::make_shared<View>(Rect{0, 0, 320, 44});
    made.bar->setBackgroundColor(Color::rgb255(253, 98, 42));
    made.back = std::make_shared<Button>(Rect{0, 0, 44, 44});
    made.back->setImage(Image::named("btn_back.png"));
    made.back->setAccessibilityLabel("返回");
    made.bar->addSubview(made.back);
    // The default title frame starts at x 60, clear of the back button, which is 44 points wide.
    if (title) {
        made.title = std::make_shared<Label>(title->frame);
        made.title->setFont(Font::systemFont(18));
        made.title->setTextColor(Color::white());
        made.title->setTextAlignment(TextAlignment::Center);
        made.title->setText(title->text);
        made.bar->addSubview(made.title);
    }
    return made;
}

}  // namespace quorvi
