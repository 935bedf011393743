#pragma once

#include <memory>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class GroupPurchaseInfo;

// The row of an offer (deal or coupon) wherever offers are listed. It lays out its price line
// and its address line from the widths of their texts; a tap reaches the list as a selection.
class GroupPurchaseTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(GroupPurchaseTableViewCell)

  public:
    static constexpr const char* kIdentifier = "GroupPurchaseTableViewCell";

    static void bindings(platform::LayoutBindings& b);

    // The ordinary lists.
    void configCell(const std::shared_ptr<GroupPurchaseInfo>& info);
    // A deal shown under its merchant's header.
    void configProductCell(const std::shared_ptr<GroupPurchaseInfo>& info);
    // The deals and coupons sections of the merchant pages.
    void configDetailCell(const std::shared_ptr<GroupPurchaseInfo>& info);

    // "%d人", or "%.2f万人" above ten thousand.
    static std::string orderPeopleCount(int count);

    std::shared_ptr<platform::ImageView> groupPurchaseImage;
    std::shared_ptr<platform::ImageView> imageBg;
    std::shared_ptr<platform::Label> nameLabel;
    std::shared_ptr<platform::Label> productDespLabel;
    std::shared_ptr<platform::Label> salePriceLabel;
    std::shared_ptr<platform::Label> primePriceLabel;
    std::shared_ptr<platform::ImageView> lineThroughImage;
    std::shared_ptr<platform::ImageView> scoreCanBuyView;
    std::shared_ptr<platform::Label> scoreValueLabel;
    std::shared_ptr<platform::Label> scoreUnitLabel;
    std::shared_ptr<platform::Label> groupLabel1;
    std::shared_ptr<platform::ImageView> couponIcon;
    std::shared_ptr<platform::Label> joinPeopleLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::ImageView> addressImage;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::ImageView> cellLine;

  private:
    enum class Filling { List, Product, Detail };
    void fill(const std::shared_ptr<GroupPurchaseInfo>& info, Filling filling);
};

}  // namespace quorvi
