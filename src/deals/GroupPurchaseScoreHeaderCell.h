#pragma once

#include <cstdint>
#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;

// The price header of a deal that can also be bought with points: sale price, struck-through list
// price, points price, buy and points-buy buttons; the buy button's disabled picture tells a deal
// not yet begun from one that has ended. The owner configures a cell once.
class GroupPurchaseScoreHeaderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GroupPurchaseScoreHeaderCell)

  public:
    static constexpr const char* kIdentifier = "GroupPurchaseScoreHeaderCell";

    static void bindings(platform::LayoutBindings& b);

    void configView(const std::shared_ptr<GroupPurchaseDetailInfo>& info, int32_t productId);

    std::shared_ptr<platform::Label> salePriceLabel;
    std::shared_ptr<platform::Label> unitLabel;
    std::shared_ptr<platform::Label> oldPriceLabel;
    std::shared_ptr<platform::Button> buyButton;
    std::shared_ptr<platform::ImageView> deleteLine;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int32_t productId = 0;
    std::shared_ptr<platform::Label> saleScoreLabel;
    std::shared_ptr<platform::Label> scoreLabel;
    std::shared_ptr<platform::Button> scoreBuyButton;
};

}  // namespace quorvi
