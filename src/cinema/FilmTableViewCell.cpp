/*
 * Fills and lays out the older cinema row. configCell reads a MoviesPartnerList and writes the
 * name with its group and seat badges, the lowest price, the points price, the district, the
 * distance and the stars. CinemaRowLayout handles the shared name, badge and price parts, and
 * CinemaStars handles the rating. The district name comes through the app delegate's district
 * manager. The layout resource builds the frames that bindings links to the outlets.
 */
#include "cinema/FilmTableViewCell.h"

#include <cstdio>
#include <optional>
#include <string>

#include "cinema/CinemaRowLayout.h"
#include "cinema/CinemaStars.h"
#include "model/MoviesPartnerList.h"
#include "model/RecordReader.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "service/DistrictManager.h"
#include "shell/AppDelegate.h"
#include "shell/CellLayout.h"
#include "shell/GeneralRatingView.h"
#include "shell/RatingView.h"

using namespace platform;

namespace quorvi {

namespace {

// The name of the current city's district of that code, compared as integers (the last of
// several that match, as the manager names them everywhere).
std::optional<std::string> filmRowDistrictName(const std::string& code) {
    // A missing app delegate or district manager gives nullopt, which configCell shows as an empty
    // place label.
    auto delegate = AppDelegate::shared();
    auto manager = delegate ? delegate->districtManager() : nullptr;
    return manager ? manager->getDistrictNameById(code) : std::nullopt;
}

}  // namespace

void FilmTableViewCell::bindings(LayoutBindings& b) {
    using C = FilmTableViewCell;
    b.outlet("filmNameLabel", &C::filmNameLabel)
        .outlet("tuanIcon", &C::tuanIcon)
        .outlet("zuoIcon", &C::zuoIcon)
        .outlet("lowPriceLabel", &C::lowPriceLabel)
        .outlet("jifenLabel", &C::jifenLabel)
        .outlet("orLabel", &C::orLabel)
        .outlet("placeLabel", &C::placeLabel)
        .outlet("distanceLabel", &C::distanceLabel)
        .outlet("ratingView", &C::ratingView);
}

double FilmTableViewCell::ratingOf(const Json& partnerScore) {
    return CinemaStars::goodShare(partnerScore, 0);
}

void FilmTableViewCell::configCell(const std::shared_ptr<MoviesPartnerList>& cinema) {
    // A null cinema returns before any label is written, so a reused cell keeps what it last
    // showed.
    if (!cinema) return;
    filmNameLabel->setText(cinema->partnername.value_or(""));
    // Lets a value such as "1.50千米" shrink to fit the 60-point label.
    distanceLabel->setAdjustsFontSizeToFitWidth(true);
    const int metres = intValueOfText(cinema->distance.value_or(""));
    char text[64];
    // Up to 1000 metres shows whole metres, so 850 gives "850米", while 1500 gives "1.50千米".
    if (metres <= 1000) {
        std::snprintf(text, sizeof text, "%d米", metres);
    } else {
        std::snprintf(text, sizeof text, "%.2f千米", metres / 1000.0);
    }
    distanceLabel->setText(text);
    const std::string points = cinema->minpointvalue.value_or("");
    // The points price shows only when its text reads as a non-zero integer.
    CinemaRowLayout::fillPoints(*orLabel, *jifenLabel, intValueOfText(points) != 0, points);
    placeLabel->setText(filmRowDistrictName(cinema->districtcode.value_or("")).value_or(""));
    std::snprintf(text, sizeof text, "最低￥%d", intValueOfText(cinema->minproductprice.value_or("")));
    lowPriceLabel->setText(text);

    // kNameWidth equals the 230 points the layout gives the name.
    CinemaRowLayout::fillNameAndBadges(*filmNameLabel, *tuanIcon, *zuoIcon, kNameWidth, cinema->grouppurchase,
                                       cinema->seatselect);

    // One star view per cell, reused by every configuration.
    const Rect outlet = ratingView ? ratingView->frame() : Rect{};
    CinemaStars::show(*this, starView, ratingOf(cinema->PartnerScore),
                      Rect{-145, outlet.origin.y, outlet.size.width, outlet.size.height});
}

// Name and badges on top, prices and district under them, stars and distance at the bottom.
PLATFORM_LAYOUT(void, "FilmTableViewCell", b) {
    auto cell = b.top(std::make_shared<FilmTableViewCell>());
    cell->setFrame(Rect{0, 0, 320, 90});
    cell->setReuseIdentifier(FilmTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    CinemaRowLayout::nameAndBadges(layout, 230, "filmNameLabel");
    CinemaRowLayout::priceOrPoints(layout, "lowPriceLabel");
    layout.add(CellLayout::label(Rect{15, 58, 120, 20}, 12, Color::gray()), "placeLabel");
    layout.add(std::make_shared<RatingView>(Rect{160, 60, 100, 20}), "ratingView");
    layout.add(CellLayout::label(Rect{250, 60, 60, 20}, 12, Color::gray()), "distanceLabel");
}

}  // namespace quorvi
