/*
 * Builds in code the filter bar and dimming cover that a filtered list's layout would hold, and
 * registers each piece with the LayoutBuilder under the outlet and action names the controller
 * looks up. The short overload fills a Controls with the default names and texts. The long one
 * lays out three 106-point buttons at 107-point steps (x 0, 107, 214) with arrows, optional icons,
 * and either labels or button titles.
 */
#include "shell/PullDownBar.h"

#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TapGestureRecognizer.h"

using namespace platform;

namespace quorvi {

std::shared_ptr<View> PullDownBar::build(LayoutBuilder& b, View& root, double barTop, const Rect& coverFrame,
                                         bool icons, const char* sortText) {
    return build(b, root, barTop, coverFrame,
                 Controls{.texts = {"全部地区", "全部分类", sortText}, .icons = icons});
}

std::shared_ptr<View> PullDownBar::build(LayoutBuilder& b, View& root, double barTop, const Rect& coverFrame,
                                         const Controls& names) {
    auto cover = std::make_shared<View>(coverFrame);
    cover->setBackgroundColor(Color::rgba(0, 0, 0, 0.4));
    cover->setHidden(true);
    auto coverTap = std::make_shared<TapGestureRecognizer>();
    cover->addGestureRecognizer(coverTap);
    // The cover goes onto root before the bar, so the bar, added next, stays above the dimming.
    root.addSubview(cover);
    b.outlet("transparentView", cover);
    b.action(coverTap, "transparentViewPressed");

    auto bar = std::make_shared<View>(Rect{0, barTop, 320, 43});
    bar->setBackgroundColor(Color::rgba(1, 1, 1));
    root.addSubview(bar);
    struct Control {
        const char* label;
        const char* icon;
        const char* iconPicture;
        const char* arrow;
    };
    const Control controls[] = {
        {"areaLabel", "areaIconButton", "deal_area_icon.png", "addressImage"},
        {"categoryLabel", "categoryIconButton", "deal_category_icon.png", "categoryImage"},
        {"sortLabel", "sortIconButton", "deal_sort_icon.png", "sortImage"},
    };
    const bool icons = names.icons;
    for (size_t i = 0; i < 3; ++i) {
        const double x = static_cast<double>(i) * 107;
        auto button = std::make_shared<Button>(Rect{x, 0, 106, 43});
        auto arrow = std::make_shared<ImageView>(Rect{x + 88, 18, 10, 6});
        arrow->setImage(Image::named("home_pull_down_arrow.png"));
        bar->addSubview(button);
        if (icons) {
            auto icon = std::make_shared<Button>(Rect{x + 6, 13, 16, 16});
            icon->setImage(Image::named(controls[i].iconPicture));
            // The icon lies over its button, so it ignores touches and a tap on it reaches the
            // button underneath.
            icon->setUserInteractionEnabled(false);
            bar->addSubview(icon);
            b.outlet(controls[i].icon, icon);
        }
        if (names.titledButtons) {
            button->setTitle(std::string(names.texts[i]));
            button->setTitleColor(Color::gray());
            button->titleLabel()->setFont(Font::systemFont(14));
        } else {
            // With an icon, the label starts to its right at x + 24 and is 62 wide. Without one,
            // it widens to x + 8 and 76 wide. Either way it ends before the arrow at x + 88.
            auto label = std::make_shared<Label>(icons ? Rect{x + 24, 11, 62, 20} : Rect{x + 8, 11, 76, 20});
            label->setFont(Font::systemFont(14));
            label->setTextColor(Color::gray());
            label->setTextAlignment(TextAlignment::Center);
            label->setText(names.texts[i]);
            bar->addSubview(label);
            b.outlet(controls[i].label, label);
        }
        bar->addSubview(arrow);
        // When titledButtons is set, no label outlet is registered for this control; only the
        // button, arrow and, with icons, the icon are bound.
        b.outlet(names.buttonOutlets[i], button);
        b.outlet(controls[i].arrow, arrow);
        b.action(button, names.actions[i]);
    }
    // Hidden until a menu opens. x 80 is the area control's default pointer position in
    // PullDownMenus, and y 35 lets it hang over the bar's lower edge.
    auto pointer = std::make_shared<ImageView>(Rect{80, 35, 14, 10});
    pointer->setImage(Image::named("home_pull_down_indicator.png"));
    pointer->setHidden(true);
    bar->addSubview(pointer);
    b.outlet("indicatorImage", pointer);
    return bar;
}

}  // namespace quorvi
