#pragma once

#include <memory>

#include "platform/foundation/Json.h"
#include "platform/ui/LayoutBindings.h"
#include "platform/ui/TableViewCell.h"

namespace platform {
class ImageView;
class Label;
}  // namespace platform

namespace quorvi {

class GeneralRatingView;
class MoviesPartnerList;
class RatingView;

// An older cinema row: name with its badges, lowest price, points price, district, distance and
// stars from its reviews. No list uses it.
class FilmTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(FilmTableViewCell)

  public:
    static constexpr const char* kIdentifier = "FilmTableViewCell";
    static constexpr double kNameWidth = 230;

    static void bindings(platform::LayoutBindings& b);

    // good ÷ all × 5 of a "PartnerScore" in floating point; 0 without reviews.
    static double ratingOf(const platform::Json& partnerScore);

    void configCell(const std::shared_ptr<MoviesPartnerList>& cinema);

    std::shared_ptr<platform::Label> filmNameLabel;
    std::shared_ptr<platform::ImageView> tuanIcon;
    std::shared_ptr<platform::ImageView> zuoIcon;
    std::shared_ptr<platform::Label> lowPriceLabel;
    std::shared_ptr<platform::Label> jifenLabel;
    std::shared_ptr<platform::Label> orLabel;
    std::shared_ptr<platform::Label> placeLabel;
    std::shared_ptr<platform::Label> distanceLabel;
    std::shared_ptr<RatingView> ratingView;
    // The stars shown, made once per cell and reused.
    std::shared_ptr<GeneralRatingView> starView;
};

}  // namespace quorvi
