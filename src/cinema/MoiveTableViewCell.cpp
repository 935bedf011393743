/*
 * Fills one cinema row of the film screen from a MoviesNearbyPartnerListInfo record. The layout
 * below builds the 320×90 cell and names its subviews, bindings() connects those names to the
 * members, and configCell() writes the record's name, badges, price or points, distance and stars
 * into them. Missing fields are read as empty text through value_or("").
 */
#include "cinema/MoiveTableViewCell.h"

#include <cstdio>

#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaStars.h"
#include "model/MoviesNearbyPartnerListInfo.h"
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

// Each string must match a name the layout gives a subview, or that member stays null.
void MoiveTableViewCell::bindings(LayoutBindings& b) {
    using C = MoiveTableViewCell;
    b.outlet("cinemaLabel", &C::cinemaLabel)
        .outlet("tuanIcon", &C::tuanIcon)
        .outlet("zuoIcon", &C::zuoIcon)
        .outlet("ratingView", &C::ratingView)
        .outlet("priceLabel", &C::priceLabel)
        .outlet("orLabel", &C::orLabel)
        .outlet("jifenLabel", &C::jifenLabel)
        .outlet("playInfoLabel", &C::playInfoLabel)
        .outlet("distenLabel", &C::distenLabel);
}

double MoiveTableViewCell::ratingOf(const MoviesNearbyPartnerListInfo& cinema) {
    return CinemaStars::goodShare(intValueOfText(cinema.goodcommentnum.value_or("")),
                                  intValueOfText(cinema.commentnum.value_or("")), 0);
}

// A null record returns at once, so a reused cell keeps the previous cinema's content.
void MoiveTableViewCell::configCell(const std::shared_ptr<MoviesNearbyPartnerListInfo>& cinema) {
    if (!cinema) return;
    cinemaLabel->setText(cinema->partnername.value_or(""));
    char text[64];
    // Example: avgprice "45" gives "平均￥45". The same 64-byte buffer is reused for the distance,
    // and snprintf cuts anything longer.
    std::snprintf(text, sizeof text, "平均￥%d", intValueOfText(cinema->avgprice.value_or("")));
    priceLabel->setText(text);

    CinemaRowLayout::fillNameAndBadges(*cinemaLabel, *tuanIcon, *zuoIcon, kNameWidth, cinema->grouppurchase,
                                       cinema->seatselect);

    const std::string points = cinema->pointbuy.value_or("");
    // The flag is true only when the points text parses to a non-zero number; the raw text is
    // passed along too.
    CinemaRowLayout::fillPoints(*orLabel, *jifenLabel, intValueOfText(points) != 0, points);

    distenLabel->setAdjustsFontSizeToFitWidth(true);
    const std::string distanceText = cinema->distance.value_or("");
    const int metres = intValueOfText(distanceText);
    // The limit is inclusive: "1000" shows as "1000米" using the field's own text, while "2500"
    // becomes 2500 / 1000.0 and prints "2.50千米".
    if (metres <= 1000) {
        distenLabel->setText(distanceText + "米");
    } else {
        std::snprintf(text, sizeof text, "%.2f千米", metres / 1000.0);
        distenLabel->setText(text);
    }

    // One star view per cell, reused by every configuration.
    const Rect outlet = ratingView ? ratingView->frame() : Rect{};
    // The stars take their y and size from the ratingView outlet, or from a zero rect when that
    // outlet is null.
    CinemaStars::show(*this, starView, ratingOf(*cinema), Rect{-145, outlet.origin.y, outlet.size.width, outlet.size.height});
}

// Name and badges on top, prices under them, stars and distance at the bottom.
PLATFORM_LAYOUT(void, "MoiveTableViewCell", b) {
    auto cell = b.top(std::make_shared<MoiveTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 90});
    cell->setReuseIdentifier(MoiveTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    // This width and kNameWidth, which configCell passes when filling the name, are both 230; keep
    // them in step.
    CinemaRowLayout::nameAndBadges(layout, 230, "cinemaLabel");
    CinemaRowLayout::priceOrPoints(layout, "priceLabel");
    layout.add(CellLayout::label(Rect{15, 58, 200, 20}, 12, Color::gray()), "playInfoLabel");
    layout.add(std::make_shared<RatingView>(Rect{160, 60, 100, 20}), "ratingView");
    layout.add(CellLayout::label(Rect{250, 60, 60, 20}, 12, Color::gray()), "distenLabel");
}

}  // namespace quorvi
