/*
 * Builds and fills one row of the older menu table. The layout at the end creates the subviews and
 * binds them by the names `bindings` declares, and `awakeFromLayout` then styles them. For each
 * row the data source calls `setNewCount`, `setPosition`, `setArrowTurn` and `setItemName`.
 * `setItemName` changes only the x of the detail label and badge, and `setNewCount` changes only
 * the badge width, so those two calls can come in either order. Highlighting fades the background
 * image's alpha through `showHighlight` rather than using the table's own selection style.
 */
#include "account/MenuCell.h"

#include <algorithm>

#include "account/SystemVersion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/View.h"

using namespace platform;

namespace quorvi {

namespace {

// Length in seconds of the highlight fade when `animated` is true.
constexpr double kHighlightDuration = 0.2;
// Height of a grouped row's background, taller than the 34-point row the layout makes, so a
// grouped background extends past one or both edges of its row.
constexpr double kGroupBackgroundHeight = 54;

}  // namespace

// These names must match the ones the layout below passes to `b.outlet`, including the spelling of
// "arrawImageView".
void MenuCell::bindings(LayoutBindings& b) {
    b.outlet("iconImageView", &MenuCell::iconImageView)
        .outlet("itemNameLabel", &MenuCell::itemNameLabel)
        .outlet("detailLabel", &MenuCell::detailLabel)
        .outlet("arrawImageView", &MenuCell::arrawImageView)
        .outlet("bgImageView", &MenuCell::bgImageView)
        .outlet("detailButton", &MenuCell::detailButton);
}

void MenuCell::awakeFromLayout() {
    // The corner radius only cuts the drawn image if bounds clipping is also on.
    bgImageView->setCornerRadius(8);
    bgImageView->setClipsToBounds(true);
    // The badge image stretches in the middle and keeps its 7-point caps, so `setNewCount` can
    // widen the badge without distorting its ends.
    detailButton->setBackgroundImage(Image::named("mine_new_bg.png")->stretchableImage(7, 7));
    if (isOlderSystem()) setBackgroundColor(olderSystemBackground());
}

void MenuCell::setItemName(const std::string& name) {
    itemNameLabel->setText(name);
    // Start x for the detail text and badge: the title's origin plus its measured one-line width
    // plus a 5-point gap. For example, origin 40 with a 60-point title gives 105.
    const double after = itemNameLabel->frame().origin.x + TextMeasure::lineWidth(name, itemNameLabel->font()) + 5;
    // Both views are cast to `View*` so one initializer list can loop over a label and a button.
    // Only their x changes; y, width and height stay as they were.
    for (View* view : {static_cast<View*>(detailLabel.get()), static_cast<View*>(detailButton.get())}) {
        Rect frame = view->frame();
        frame.origin.x = after;
        view->setFrame(frame);
    }
}

void MenuCell::setNewCount(int count) {
    // A count of 0 or -3 gives "0" and hides the badge, 7 gives "7", and 150 gives "99+".
    const std::string title = count <= 0 ? "0" : count > 99 ? "99+" : std::to_string(count);
    detailButton->setHidden(count <= 0);
    detailButton->setTitle(title);
    Rect frame = detailButton->frame();
    // The width is the title width plus 4, but never less than the frame height. A one-digit count
    // on a 20-high badge therefore stays 20 wide, and only longer titles widen it.
    frame.size.width =
        std::max(TextMeasure::lineWidth(title, detailButton->titleLabel()->font()) + 4, frame.height());
    detailButton->setFrame(frame);
}

// Only the ends of a group show rounded corners: the background reaches past the row's other edges.
void MenuCell::setPosition(int position) {
    // The background takes the content view's current width, so it follows the cell's width rather
    // than a fixed number.
    const double width = contentView()->frame().width();
    switch (position) {
        case Single:
            // A stand-alone row is 3 points shorter than the cell, so on a 34-point row it is 31
            // high, leaving a gap under it with all four corners visible.
            bgImageView->setFrame(Rect{0, 0, width, frame().height() - 3});
            break;
        case Top:
            // The background starts at the row's top and runs 20 points below a 34-point row, so
            // only the top corners are visible.
            bgImageView->setFrame(Rect{0, 0, width, kGroupBackgroundHeight});
            break;
        case Middle:
            // The background spans -10 to 44, past both edges of a 34-point row, so no corners are
            // visible.
            bgImageView->setFrame(Rect{0, -10, width, kGroupBackgroundHeight});
            break;
        case Bottom:
            // The background spans -21 to 33: the top corners sit above the row and the bottom
            // corners fall inside it.
            bgImageView->setFrame(Rect{0, -21, width, kGroupBackgroundHeight});
            break;
        // Any other value leaves the background frame as it was.
        default:
            break;
    }
    // Turns off the table's selection style so only the fading background marks a touch.
    setSelectionStyle(TableViewCellSelectionStyle::None);
}

void MenuCell::setArrowTurn(double radians) {
    // The rotation is set, not added, so `setArrowTurn(0)` always straightens the arrow. A cell
    // without an arrow outlet ignores the call.
    if (arrawImageView) arrawImageView->setTransform(Transform::rotate(radians));
}

void MenuCell::showHighlight(View& background, bool highlighted, bool animated) {
    // The closure holds the view through a shared pointer, which keeps it alive until a delayed
    // animation runs.
    std::shared_ptr<View> view = background.shared_from_this();
    auto change = [view, highlighted] { view->setAlpha(highlighted ? 1 : 0); };
    if (animated) {
        View::animate(kHighlightDuration, change);
    } else {
        change();
    }
}

std::shared_ptr<ImageView> MenuCell::highlightBackground() {
    // 320 by 31 matches the `Single` frame on a 34-point row. Alpha 0 keeps it invisible until
    // `showHighlight` raises it.
    auto background = std::make_shared<ImageView>(Rect{0, 0, 320, 31});
    background->setBackgroundColor(Color::rgb255(235, 226, 212));
    background->setAlpha(0);
    return background;
}

void MenuCell::setHighlighted(bool highlighted, bool animated) {
    // Fades the background first, then lets the base cell handle its own highlight state.
    if (bgImageView) showHighlight(*bgImageView, highlighted, animated);
    TableViewCell::setHighlighted(highlighted, animated);
}

PLATFORM_LAYOUT(void, "MenuCell", b) {
    // Registered under the same name as `kIdentifier`, which is what `MineViewController` loads by
    // and dequeues with.
    auto cell = b.top(std::make_shared<MenuCell>());
    cell->setFrame(Rect{0, 0, 320, 34});
    cell->setReuseIdentifier(MenuCell::kIdentifier);
    auto content = cell->contentView();
    auto background = MenuCell::highlightBackground();
    auto icon = std::make_shared<ImageView>(Rect{12, 7, 20, 20});
    auto name = std::make_shared<Label>(Rect{40, 6, 200, 22});
    name->setFont(Font::systemFont(15));
    auto detail = std::make_shared<Label>(Rect{120, 8, 160, 18});
    detail->setFont(Font::systemFont(12));
    detail->setTextColor(Color::rgb255(128, 128, 128));
    auto badge = std::make_shared<Button>(Rect{120, 7, 20, 20});
    badge->titleLabel()->setFont(Font::systemFont(11));
    auto arrow = std::make_shared<ImageView>(Rect{296, 11, 8, 12});
    arrow->setImage(Image::named("mine_arrow.png"));
    // The background is added first, so it lies behind the icon, texts, badge and arrow.
    for (const auto& view : std::vector<std::shared_ptr<View>>{background, icon, name, detail, badge, arrow})
        content->addSubview(view);
    b.outlet(cell, "bgImageView", background);
    b.outlet(cell, "iconImageView", icon);
    b.outlet(cell, "itemNameLabel", name);
    b.outlet(cell, "detailLabel", detail);
    b.outlet(cell, "detailButton", badge);
    b.outlet(cell, "arrawImageView", arrow);
}

}  // namespace quorvi
