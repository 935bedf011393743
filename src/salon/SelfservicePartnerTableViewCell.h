/*
 * Declares the salon row cell and the delegate interface it reports select-button taps through.
 * The cell holds its PartnerInfo record, a weak delegate and the views bound from its layout.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class Button;
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class PartnerInfo;
class RatingView;
class SelfservicePartnerTableViewCell;
class UIButtonNoHight;

// The screen implements this. It is called after the cell has flipped the record's isSelected
// flag.
class SelfservicePartnerCellDelegate {
  public:
    virtual ~SelfservicePartnerCellDelegate() = default;
    virtual void selfserverPartnerCellCellSelectPartner(SelfservicePartnerTableViewCell& cell) = 0;
};

// A salon offering the chosen service: picture, name, address, stars, spend per head, badges,
// distance and the select button that marks it (the record keeps the mark).
class SelfservicePartnerTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(SelfservicePartnerTableViewCell)

  public:
    static constexpr const char* kIdentifier = "SelfservicePartnerTableViewCell";
    // The height of the layout's frame. Every view frame in the layout fits inside it.
    static constexpr double kRowHeight = 100;
    // The number of points the group-buy badge moves left when a coupon badge also shows.
    static constexpr double kBadgeShift = 44;

    SelfservicePartnerTableViewCell();
    static void bindings(platform::LayoutBindings& b);

    void configCell(std::shared_ptr<PartnerInfo> record);
    void selectAction(platform::Button& sender);
    // "人均:%.2f元", or empty for no price.
    static std::string priceText(float average);

    // The screen recognises the row by comparing this pointer with its chosen record, so the flag
    // written through it is the one the screen checks.
    std::shared_ptr<PartnerInfo> info;
    // This is weak so the cell never keeps the screen alive; with no delegate, a tap only changes
    // the flag.
    std::weak_ptr<SelfservicePartnerCellDelegate> delegate;
    std::shared_ptr<platform::ImageView> icon;
    std::shared_ptr<platform::Label> name;
    std::shared_ptr<platform::Label> position;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> averageLabel;
    std::shared_ptr<platform::Label> addressLabel;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<platform::Label> favourableCommentLabel;
    std::shared_ptr<platform::ImageView> distanceImage;
    std::shared_ptr<platform::ImageView> groupBuyImage;
    std::shared_ptr<platform::ImageView> coupouBackgroundImage;
    std::shared_ptr<platform::ImageView> allianceLogoImageView;
    std::shared_ptr<platform::ImageView> bgImageView;
    std::shared_ptr<RatingView> ratingView;
    std::shared_ptr<UIButtonNoHight> selectBtn;
    // The view configCell installs as the table's selected background.
    std::shared_ptr<platform::View> bgView;
};

}  // namespace quorvi
