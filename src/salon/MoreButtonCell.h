#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
}  // namespace platform

namespace quorvi {

class MoreButtonCell;

class MoreButtonCellDelegate {
  public:
    virtual ~MoreButtonCellDelegate() = default;
    virtual void moreButtonCellBtnAction(MoreButtonCell& cell) = 0;
};

// The "more" row that ends a booking list while further pages exist.
class MoreButtonCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MoreButtonCell)

  public:
    static constexpr double kRowHeight = 30;

    MoreButtonCell() : platform::TableViewCell(platform::TableViewCellStyle::Default, "MoreButtonCell") {}
    static void bindings(platform::LayoutBindings& b);
    void mortButtonAction(platform::Button& sender);

    std::shared_ptr<platform::Button> moreBtn;
    // 0 the service list, 2 the salon list.
    int whichTableView = 0;
    std::weak_ptr<MoreButtonCellDelegate> delegate;
};

}  // namespace quorvi
