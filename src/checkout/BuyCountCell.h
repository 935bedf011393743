#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace quorvi {

class BuyCountCellDelegate;

// The quantity stepper of an order form: minus, the count, plus. The count never drops below 1
// and has no upper limit.
class BuyCountCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(BuyCountCell)

  public:
    static constexpr const char* kIdentifier = "BuyCountCell";
    static void bindings(platform::LayoutBindings& b);

    void configCell(int count);
    void increaseBuyCount(platform::Button& sender);
    void decreaseBuyCount(platform::Button& sender);

    std::shared_ptr<platform::Button> increaseButton;
    std::shared_ptr<platform::Button> decreaseButton;
    std::shared_ptr<platform::Label> countLabel;
    int buyCount = 0;
    std::weak_ptr<BuyCountCellDelegate> delegate;

  private:
    void changed();
};

}  // namespace quorvi
