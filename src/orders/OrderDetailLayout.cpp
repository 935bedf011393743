/*
 * Makes the views of the order detail layout one call at a time. Each factory creates a view with
 * the given frame, adds it to the parent it is handed and, where an outlet name applies, records
 * it with the layout builder under that name. The two static helpers restyle views that already
 * exist.
 */
#include "orders/OrderDetailLayout.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<ScrollView> OrderDetailLayout::scrollArea(View& root) {
    // Starts under the 44-point bar and is 524 tall, so it reaches y 568.
    auto scroll = std::make_shared<ScrollView>(Rect{0, 44, 320, 524});
    root.addSubview(scroll);
    b_.outlet("scrollView", scroll);
    return scroll;
}

std::shared_ptr<Label> OrderDetailLayout::label(View& parent, Rect frame, double fontSize, const std::string& outlet) {
    auto made = std::make_shared<Label>(frame);
    made->setFont(Font::systemFont(fontSize));
    parent.addSubview(made);
    b_.outlet(outlet, made);
    return made;
}

// Gray 13-point text set once and never recorded as an outlet, so no member can reach it later.
std::shared_ptr<Label> OrderDetailLayout::caption(View& parent, Rect frame, const std::string& text) {
    auto made = std::make_shared<Label>(frame);
    made->setFont(Font::systemFont(13));
    made->setTextColor(Color::gray());
    made->setText(text);
    parent.addSubview(made);
    return made;
}

std::shared_ptr<ImageView> OrderDetailLayout::picture(View& parent, Rect frame, const std::string& outlet) {
    auto made = std::make_shared<ImageView>(frame);
    parent.addSubview(made);
    b_.outlet(outlet, made);
    return made;
}

std::shared_ptr<View> OrderDetailLayout::block(View& parent, Rect frame, const std::string& outlet) {
    auto made = std::make_shared<View>(frame);
    made->setBackgroundColor(Color::white());
    parent.addSubview(made);
    b_.outlet(outlet, made);
    return made;
}

std::shared_ptr<Button> OrderDetailLayout::button(View& parent, Rect frame, const std::string& title,
                                                  const std::string& action, const std::string& outlet) {
    auto made = std::make_shared<Button>(frame);
    // An empty title leaves the button bare, as with the tap area laid over the product header.
    if (!title.empty()) made->setTitle(title);
    parent.addSubview(made);
    // The action is always wired; an outlet is recorded only when one is named, so a button used
    // only by tapping needs no member.
    b_.action(made, action);
    if (!outlet.empty()) b_.outlet(outlet, made);
    return made;
}

void OrderDetailLayout::stretchInputBackground(ImageView& view) {
    view.setImage(Image::named("login_inputbg_max.png")->stretchableImage(20, 10));
}

void OrderDetailLayout::roundButton(Button& button) {
    button.setCornerRadius(4);
    button.setClipsToBounds(true);
}

}  // namespace quorvi
