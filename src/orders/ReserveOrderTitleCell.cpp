/*
 * Fills and builds the title row of a booking's section. bindings connects the layout's two labels
 * to the cell's fields. configCell writes the order's time and stylist name into them. The
 * registered layout makes a 320 by 33 cell on a grey band, holding those labels.
 */
#include "orders/ReserveOrderTitleCell.h"

#include "model/ReserveListInfo.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void ReserveOrderTitleCell::bindings(LayoutBindings& b) {
    b.outlet("timeLabel", &ReserveOrderTitleCell::timeLabel).outlet("nameLabel", &ReserveOrderTitleCell::nameLabel);
}

void ReserveOrderTitleCell::configCell(const ReserveListInfo& order) {
    // A missing time or name writes an empty text, so a reused cell never keeps the previous
    // booking's time or stylist.
    timeLabel->setText(order.orderTime.value_or(""));
    nameLabel->setText(order.hairManName.value_or(""));
}

// The time at the left, the stylist at the right, on a light band.
PLATFORM_LAYOUT(void, "ReserveOrderTitleCell", b) {
    auto cell = b.top(std::make_shared<ReserveOrderTitleCell>());
    cell->setFrame(Rect{0, 0, 320, 33});
    cell->contentView()->setBackgroundColor(Color::rgb255(240, 240, 240));
    CellLayout layout(b, cell);
    auto label = [&](Rect frame, const char* outlet) {
        return layout.add(CellLayout::label(frame, 13, Color::rgb255(80, 80, 80)), outlet);
    };
    label(Rect{10, 6, 190, 21}, "timeLabel");
    // The stylist's label is right-aligned so the name ends at the row's right margin, x 310.
    label(Rect{210, 6, 100, 21}, "nameLabel")->setTextAlignment(TextAlignment::Right);
}

}  // namespace quorvi
