/*
 * Declares the outlets of one travel picture page and builds its layout. The bindings map each
 * outlet name to a member, and the registered layout creates the views, adds them to the page and
 * binds them under the same names. The texts, picture, counter and button tag are filled in later
 * by the controller that places the pages.
 */
#include "merchants/ImageTravelView.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextView.h"

using namespace platform;

namespace quorvi {

void ImageTravelView::bindings(LayoutBindings& b) {
    // These names must match the ones the layout below passes to b.outlet, or the member stays
    // null.
    b.outlet("imageUrl", &ImageTravelView::imageUrl)
        .outlet("gtitle", &ImageTravelView::gtitle)
        .outlet("content", &ImageTravelView::content)
        .outlet("memberPrice", &ImageTravelView::memberPrice)
        .outlet("price", &ImageTravelView::price)
        .outlet("leftTicket", &ImageTravelView::leftTicket)
        .outlet("page", &ImageTravelView::page)
        .outlet("button", &ImageTravelView::button);
}

// Picture on top, then name, description, prices and counter; the button at the bottom.
PLATFORM_LAYOUT(void, "ImageTravelView", b) {
    // The page is built at full phone size; the controller then resets its frame to the pager's
    // size.
    auto page = b.top(std::make_shared<ImageTravelView>(Rect{0, 0, 320, 568}));
    // Each view is both added to the page and bound to its outlet, so every outlet refers to a
    // view that is on screen.
    auto add = [&](const std::shared_ptr<View>& view, const char* outlet) {
        page->addSubview(view);
        b.outlet(page, outlet, view);
    };
    auto label = [](Rect frame, double size, Color color) {
        auto made = std::make_shared<Label>(frame);
        made->setFont(Font::systemFont(size));
        made->setTextColor(color);
        made->setBackgroundColor(Color::clear());
        return made;
    };

    add(std::make_shared<ImageView>(Rect{0, 44, 320, 240}), "imageUrl");
    add(label(Rect{10, 292, 300, 24}, 18, Color::white()), "gtitle");
    auto content = std::make_shared<TextView>(Rect{10, 320, 300, 120});
    content->setEditable(false);
    content->setFont(Font::systemFont(13));
    content->setTextColor(Color::lightGray());
    content->setBackgroundColor(Color::clear());
    add(content, "content");
    add(label(Rect{10, 448, 100, 20}, 13, Color::lightGray()), "memberPrice");
    add(label(Rect{120, 446, 110, 24}, 18, Color::rgb255(253, 98, 42)), "price");
    auto left = label(Rect{10, 474, 200, 20}, 12, Color::lightGray());
    // A fixed caption; the controller never changes this label.
    left->setText(std::string("旅游精选"));
    add(left, "leftTicket");
    auto counter = label(Rect{250, 474, 60, 20}, 12, Color::white());
    // Right-aligned so that counters such as "9/100" and "10/100" end at the same edge.
    counter->setTextAlignment(TextAlignment::Right);
    add(counter, "page");
    auto open = std::make_shared<Button>(Rect{10, 504, 300, 40});
    open->setTitle(std::string("查看详情"));
    open->setTitleColor(Color::white());
    open->setBackgroundColor(Color::rgb255(253, 98, 42));
    add(open, "button");
}

}  // namespace quorvi
