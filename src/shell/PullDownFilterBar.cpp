/*
 * Builds the fixed-text version of a filtered list's bar and its dimming layer, and registers
 * every piece with the LayoutBuilder under the names PartnerBaseTableViewController reads. Unlike
 * PullDownBar, neither view is added to a parent here, so the caller places both.
 */
#include "shell/PullDownFilterBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> PullDownFilterBar::bar(LayoutBuilder& b, const Rect& frame) {
    auto bar = std::make_shared<View>(frame);
    bar->setBackgroundColor(Color::rgba(1, 1, 1));
    struct Filter {
        const char* button;
        const char* action;
        const char* label;
        const char* arrow;
        const char* text;
    };
    const Filter filters[] = {
        {"areaButton", "areaButtonAction:", "areaLabel", "addressImage", "全部地区"},
        {"categroyButton", "categoryButtonAction:", "categoryLabel", "categoryImage", "全部分类"},
        {"sortButton", "sortButtonAction:", "sortLabel", "sortImage", "默认排序"},
    };
    // Three controls, each 106 points wide at 107-point steps, leave one-point gaps at x 106 and
    // 213. Each label spans x + 8 to x + 84, and its arrow sits at x + 88.
    for (int i = 0; i < 3; ++i) {
        const double x = i * 107;
        auto button = std::make_shared<Button>(Rect{x, 0, 106, 43});
        auto label = std::make_shared<Label>(Rect{x + 8, 11, 76, 20});
        label->setFont(Font::systemFont(14));
        label->setTextAlignment(TextAlignment::Center);
        label->setText(filters[i].text);
        auto arrow = std::make_shared<ImageView>(Rect{x + 88, 18, 10, 6});
        arrow->setImage(Image::named("home_pull_down_arrow.png"));
        bar->addSubview(button);
        bar->addSubview(label);
        bar->addSubview(arrow);
        b.outlet(filters[i].button, button);
        b.outlet(filters[i].label, label);
        b.outlet(filters[i].arrow, arrow);
        b.action(button, filters[i].action);
    }
    // Starts hidden under the area control at x 80; PullDownMenus shows it and moves it under
    // whichever control opens.
    auto pointer = std::make_shared<ImageView>(Rect{80, 35, 14, 10});
    pointer->setImage(Image::named("home_pull_down_indicator.png"));
    pointer->setHidden(true);
    bar->addSubview(pointer);
    b.outlet("indicatorImage", pointer);
    return bar;
}

std::shared_ptr<View> PullDownFilterBar::dimmingLayer(LayoutBuilder& b, const Rect& frame) {
    auto dim = std::make_shared<View>(frame);
    dim->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    dim->setHidden(true);
    // A tap anywhere on the layer fires transparentViewPressed. The layer starts hidden until a
    // menu opens and shows it.
    auto tap = std::make_shared<TapGestureRecognizer>();
    dim->addGestureRecognizer(tap);
    b.outlet("transparentView", dim);
    b.action(tap, "transparentViewPressed");
    return dim;
}

}  // namespace quorvi
