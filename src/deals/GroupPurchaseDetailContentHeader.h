#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/View.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class GroupPurchaseDetailInfo;

// The strip above the deal's body: the price to pay, the full value struck through, the points
// price of a points deal and the buy button, whose disabled picture tells a deal not yet begun
// from one that has ended. The screen wires the button and may block it before configuring.
class GroupPurchaseDetailContentHeader : public platform::View, public platform::LayoutOwner {
    PLATFORM_CLASS(GroupPurchaseDetailContentHeader)

  public:
    static constexpr const char* kLayout = "GroupPurchaseDetailContentHeader";
    static constexpr double kHeight = 51;
    static constexpr const char* kNotBegunPicture = "group_money_buyBtn_noBegin.png";
    static constexpr const char* kEndedPicture = "group_money_buyBtn_missed.png";

    // Where a deal stands by its dates; a date that is missing or does not read counts as now.
    enum class SaleState { NotBegun, Ended, OnSale };

    using platform::View::View;

    static void bindings(platform::LayoutBindings& b);
    static SaleState saleState(const GroupPurchaseDetailInfo& info, double now);
    // The buy button's disabled picture of a deal not on sale; none while on sale.
    static const char* disabledPicture(SaleState state);

    // Set isScoreCanBuy first.
    void configView(const std::shared_ptr<GroupPurchaseDetailInfo>& info, int productId);

    std::shared_ptr<platform::Label> salePriceLabel;
    std::shared_ptr<platform::Label> unitLabel;
    std::shared_ptr<platform::Label> linkLabel;
    std::shared_ptr<platform::Label> scorePriceLabel;
    std::shared_ptr<platform::Label> scoreUnitLabel;
    std::shared_ptr<platform::Label> oldPriceLabel;
    std::shared_ptr<platform::Button> buyButton;
    std::shared_ptr<platform::ImageView> deleteLine;
    std::shared_ptr<GroupPurchaseDetailInfo> detailInfo;
    int productId = 0;
    bool isScoreCanBuy = false;
};

}  // namespace quorvi
