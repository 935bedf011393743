/*
 * Fills the head row of a cinema's page and defines how that row is built. The layout block makes
 * the 320×90 cell with its labels, badges and a RatingView under outlet names, and bindings ties
 * those names to the members, so configCell can rely on them being set. configCell writes the name
 * and address, has CinemaRowLayout place the badges after the fitted name, and shows the score
 * twice: as text, and as stars in a star view made once per cell.
 */
#include "cinema/CinemaHeaderTableViewCell.h"

#include <cstdio>

#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaStars.h"
#include "model/MoviesPartnerList.h"
#include "model/RecordReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

void CinemaHeaderTableViewCell::bindings(LayoutBindings& b) {
    using C = CinemaHeaderTableViewCell;
    b.outlet("filmNameLabel", &C::filmNameLabel)
        .outlet("tuanIcon", &C::tuanIcon)
        .outlet("zuoIcon", &C::zuoIcon)
        .outlet("filmScroeLabel", &C::filmScroeLabel)
        .outlet("placeLabel", &C::placeLabel)
        .outlet("ratingView", &C::ratingView);
}

double CinemaHeaderTableViewCell::scoreOf(const Json& partnerScore) {
    // Passing 5 as the fallback makes a cinema with no reviews, or with no score object, show 5.00
    // and full stars.
    return CinemaStars::goodShare(partnerScore, 5);
}

void CinemaHeaderTableViewCell::configCell(const std::shared_ptr<MoviesPartnerList>& cinema) {
    if (!cinema) return;
    filmNameLabel->setText(cinema->partnername.value_or(""));
    placeLabel->setText(cinema->address.value_or(""));
    CinemaRowLayout::fillNameAndBadges(*filmNameLabel, *tuanIcon, *zuoIcon, kNameWidth, cinema->grouppurchase,
                                       cinema->seatselect);

    const double score = scoreOf(cinema->PartnerScore);
    char text[32];
    // A score of 4 is written as "4.00分".
    std::snprintf(text, sizeof text, "%.2f分", score);
    filmScroeLabel->setText(text);
    // The stars sit 5 points above the ratingView's frame and take its height. Without that view,
    // the zero rect puts them at y −5 with no height.
    const Rect outlet = ratingView ? ratingView->frame() : Rect{};
    CinemaStars::show(*this, starView, score, Rect{-145, outlet.origin.y - 5, 80, outlet.size.height});
}

// Name and icons on top, the score under them, the address at the bottom.
PLATFORM_LAYOUT(void, "CinemaHeaderTableViewCell", b) {
    auto cell = b.top(std::make_shared<CinemaHeaderTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 90});
    cell->setReuseIdentifier(CinemaHeaderTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    CinemaRowLayout::nameAndBadges(layout, 180, "filmNameLabel");
    layout.add(std::make_shared<RatingView>(Rect{160, 38, 100, 20}), "ratingView");
    layout.add(CellLayout::label(Rect{15, 36, 80, 20}, 13, Color::orange()), "filmScroeLabel");
    layout.add(CellLayout::label(Rect{15, 62, 290, 20}, 12, Color::rgb255(128, 128, 128)), "placeLabel");
}

}  // namespace quorvi
