#pragma once

#include <memory>

#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class GeneralRatingView;
class MoviesNearbyPartnerListInfo;
class RatingView;

// One cinema showing a film: name with its badges, average and points price, distance and stars.
class MoiveTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(MoiveTableViewCell)

  public:
    static constexpr const char* kIdentifier = "MoiveTableViewCell";
    static constexpr double kNameWidth = 230;

    static void bindings(platform::LayoutBindings& b);

    // good ÷ all × 5 in floating point; 0 without reviews.
    static double ratingOf(const MoviesNearbyPartnerListInfo& cinema);

    void configCell(const std::shared_ptr<MoviesNearbyPartnerListInfo>& cinema);

    std::shared_ptr<platform::Label> cinemaLabel;
    std::shared_ptr<platform::ImageView> tuanIcon;
    std::shared_ptr<platform::ImageView> zuoIcon;
    std::shared_ptr<RatingView> ratingView;
    std::shared_ptr<platform::Label> priceLabel;
    std::shared_ptr<platform::Label> orLabel;
    std::shared_ptr<platform::Label> jifenLabel;
    std::shared_ptr<platform::Label> playInfoLabel;
    std::shared_ptr<platform::Label> distenLabel;
    // The stars shown, made once per cell and reused.
    std::shared_ptr<GeneralRatingView> starView;
};

}  // namespace quorvi
