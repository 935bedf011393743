/*
 * Wires a settings row's labels, arrow and switch to the named views of its layout. The layout
 * sets the row at 320 by 40 with the row identifier used for dequeuing. The status text sits
 * before the switch, and the arrow sits where the switch ends, so a row shows one or the other.
 */
#include "more/SettingCell.h"

#include "more/MoreLayout.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/Switch.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void SettingCell::bindings(LayoutBindings& b) {
    using C = SettingCell;
    b.outlet("labelOne", &C::labelOne)
        .outlet("labelTwo", &C::labelTwo)
        .outlet("gImageview", &C::gImageview)
        .outlet("gswitch", &C::gswitch);
}

void SettingCell::awakeFromLayout() {
    // The older-system background is painted once the layout has set the outlets.
    MoreLayout::paintOldSystemBackground(*this);
}

// Title at the left, status text before the switch, the arrow where the switch would be.
PLATFORM_LAYOUT(void, "SettingCell", b) {
    auto cell = b.top(std::make_shared<SettingCell>());
    cell->setFrame(Rect{0, 0, 320, 40});
    cell->setReuseIdentifier(SettingCell::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(CellLayout::label(Rect{15, 10, 170, 20}, 15, Color::black()), "labelOne");
    // The status label ends at x 235, just before the switch starts at x 240.
    layout.add(CellLayout::label(Rect{185, 10, 50, 20}, 13, Color::rgb255(128, 128, 128)), "labelTwo");
    auto arrow = std::make_shared<ImageView>(Rect{295, 14, 8, 12});
    arrow->setImage(Image::named("arrow_right.png"));
    layout.add(arrow, "gImageview");
    layout.add(std::make_shared<Switch>(Rect{240, 5, 60, 30}), "gswitch");
}

}  // namespace quorvi
