#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

class ReserveListInfo;

// The title of a salon booking's section: the appointment time and the stylist's name.
class ReserveOrderTitleCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(ReserveOrderTitleCell)

  public:
    static constexpr const char* kLayout = "ReserveOrderTitleCell";

    static void bindings(platform::LayoutBindings& b);

    void configCell(const ReserveListInfo& order);

    std::shared_ptr<platform::Label> timeLabel;
    std::shared_ptr<platform::Label> nameLabel;
};

}  // namespace quorvi
