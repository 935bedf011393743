#pragma once

#include <memory>

#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/TableViewCell.h"

namespace quorvi {

// The voucher row of an order detail: number, password and state.
// Stand-in: the online order detail's row replaces this body.
class OnLineOrederTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(OnLineOrederTableViewCell)

  public:
    static void bindings(platform::LayoutBindings& b) {
        b.outlet("numLabel", &OnLineOrederTableViewCell::numLabel)
            .outlet("passwordLabel", &OnLineOrederTableViewCell::passwordLabel)
            .outlet("statusLabel", &OnLineOrederTableViewCell::statusLabel);
    }

    std::shared_ptr<platform::Label> numLabel;
    std::shared_ptr<platform::Label> passwordLabel;
    std::shared_ptr<platform::Label> statusLabel;
};

// Number and password stacked at the left, the state at the right.
inline const platform::LayoutRegistration kOnLineOrederTableViewCellLayout{
    platform::LayoutRegistration::For<void>{}, "OnLineOrederTableViewCell", [](platform::LayoutBuilder& b) {
        using namespace platform;
        auto cell = b.top(std::make_shared<OnLineOrederTableViewCell>());
        cell->setFrame(Rect{0, 0, 300, 44});
        cell->setReuseIdentifier("OnLineOrederTableViewCell");
        auto add = [&](Rect frame, const char* outlet) {
            auto label = std::make_shared<Label>(frame);
            cell->contentView()->addSubview(label);
            b.outlet(cell, outlet, label);
        };
        add(Rect{10, 2, 200, 20}, "numLabel");
        add(Rect{10, 22, 200, 20}, "passwordLabel");
        add(Rect{220, 12, 70, 20}, "statusLabel");
    }};

}  // namespace quorvi
