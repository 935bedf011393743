#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}

namespace quorvi {

// One titled paragraph of a merchant's trade details; it works out its own height.
class TradeDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(TradeDetailCell)

  public:
    static constexpr const char* kIdentifier = "TradeDetailCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;
    // Fits the detail label to its text and sets Cell_H: the layout's height, or the label's
    // bottom edge when the text reaches further down.
    void configWithInfo();

    std::shared_ptr<platform::Label> titleLabel;
    std::shared_ptr<platform::Label> detailLabel;
    double Cell_H = 0;

  private:
    double layoutHeight_ = 0;
};

}  // namespace quorvi
