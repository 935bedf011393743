#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// The title row of a reservation order: appointment time and stylist.
// Stand-in: the reservation order list's row replaces this body.
class ReserveOrderTitleCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ReserveOrderTitleCell)

  public:
    static void bindings(platform::LayoutBindings& b) {
        b.outlet("timeLabel", &ReserveOrderTitleCell::timeLabel).outlet("nameLabel", &ReserveOrderTitleCell::nameLabel);
    }

    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> nameLabel;
};

// Time at the left, stylist at the right.
inline const platform::LayoutRegistration kReserveOrderTitleCellLayout{
    platform::LayoutRegistration::For<void>{}, "ReserveOrderTitleCell", [](platform::LayoutBuilder& b) {
        using namespace platform;
        auto cell = b.top(std::make_shared<ReserveOrderTitleCell>());
        cell->setFrame(Rect{0, 0, 320, 33});
        auto time = std::make_shared<Label>(Rect{10, 6, 180, 21});
        auto name = std::make_shared<Label>(Rect{200, 6, 110, 21});
        cell->contentView()->addSubview(time);
        cell->contentView()->addSubview(name);
        b.outlet(cell, "timeLabel", time);
        b.outlet(cell, "nameLabel", name);
    }};

}  // namespace quorvi
