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

// The head of a cinema's page: its name with the group-ticket and seat-choice icons, the address,
// and the score as a number and as five stars.
class CinemaHeaderTableViewCell : public platform::TableViewCell, public platform::LayoutOwner {
    PLATFORM_CLASS(CinemaHeaderTableViewCell)

  public:
    static constexpr const char* kIdentifier = "CinemaHeaderTableViewCell";
    static constexpr double kNameWidth = 180;

    static void bindings(platform::LayoutBindings& b);

    // good ÷ all × 5 of a "PartnerScore"; 5 when there are no reviews (a real 0 stays 0).
    static double scoreOf(const platform::Json& partnerScore);

    void configCell(const std::shared_ptr<MoviesPartnerList>& cinema);

    std::shared_ptr<platform::Label> filmNameLabel;
    std::shared_ptr<platform::ImageView> tuanIcon;
    std::shared_ptr<platform::ImageView> zuoIcon;
    std::shared_ptr<platform::Label> filmScroeLabel;
    std::shared_ptr<platform::Label> placeLabel;
    std::shared_ptr<RatingView> ratingView;
    // The stars shown, made once per cell.
    std::shared_ptr<GeneralRatingView> starView;
};

}  // namespace quorvi
