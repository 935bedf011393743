#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Geometry.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
class View;
}  // namespace platform

namespace quorvi {

class GeneralRatingView;
class PartnerDetail;

// The first row of both merchant pages: picture, name, stars from the share of good reviews,
// price per head, sub-scores by category and the facility icons. The layout holds the salon
// header first and the ordinary header last.
class PartnerHeaderCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(PartnerHeaderCell)

  public:
    static constexpr const char* kIdentifier = "PartnerHeaderCell";

    static void bindings(platform::LayoutBindings& b);
    void awakeFromLayout() override;

    // A missing detail leaves the header as it is.
    void configCell(const std::shared_ptr<PartnerDetail>& detail, int category);
    // The hint bubble listing the facilities of the last configuration.
    void suggestDetailinfo();
    void priceListClick();
    void productionListClick();
    void appointmentClick();

    std::string partnerid;
    std::shared_ptr<platform::Label> partnerNameLabel;
    std::shared_ptr<platform::Label> favoriteCountLabel;
    std::shared_ptr<platform::View> praiserateView;
    std::shared_ptr<platform::Label> praiserateLabel;
    std::shared_ptr<platform::View> averagepriceView;
    std::shared_ptr<platform::Label> averagepriceLabel;
    std::shared_ptr<platform::View> environmentView;
    std::shared_ptr<platform::Label> environmentLabel;
    std::shared_ptr<platform::View> serviceView;
    std::shared_ptr<platform::Label> serviceLabel;
    std::shared_ptr<platform::View> tasteView;
    std::shared_ptr<platform::Label> tasteLabel;
    std::shared_ptr<platform::ImageView> partnerImgView;
    std::shared_ptr<platform::ImageView> wifiImgView;
    std::shared_ptr<platform::ImageView> parkingImgView;
    std::shared_ptr<platform::ImageView> creditcardImgView;
    std::shared_ptr<platform::ImageView> allianceLogoImageView;
    std::vector<std::string> hairStyleProductArray;

    std::vector<std::string> promptArray;
    // The one star row; made at the first configuration.
    std::shared_ptr<GeneralRatingView> ratingView;
    // The last hint bubble shown.
    std::shared_ptr<platform::View> suggestView;

  private:
    // Where the layout places the views that category 5 moves.
    platform::Rect serviceFrame_;
    platform::Rect averagepriceFrame_;
};

}  // namespace quorvi
