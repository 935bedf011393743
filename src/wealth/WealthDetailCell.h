#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Label;
}  // namespace platform

namespace quorvi {

class WealthConsumeInfo;

// One line of the wealth-coin history: when, what for, earned or spent how much, and the balance
// it left.
class WealthDetailCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(WealthDetailCell)

  public:
    static constexpr const char* kIdentifier = "WealthDetailCell";
    static constexpr double kRowHeight = 72;

    static void bindings(platform::LayoutBindings& b);

    void setWealthInfo(const std::shared_ptr<WealthConsumeInfo>& info);

    // "%@ %@%@%@，余额%@": time, description, "赚取" above 0 or else "花费", the amount without its
    // sign and the balance, both in the price formatter's text.
    static std::string lineText(const WealthConsumeInfo& info);

    std::shared_ptr<platform::Label> contentLabel;
};

}  // namespace quorvi
