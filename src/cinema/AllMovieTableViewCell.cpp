/*
 * Fills and lays out one film row. The layout block builds the cell with a poster image and six
 * labels, registering each under an outlet name that bindings connects to the members. configCell
 * then writes a film's fields into them, using empty text for any missing field, and starts
 * loading the poster from its URL.
 */
#include "cinema/AllMovieTableViewCell.h"

#include "model/PosterInfoList.h"
#include "platform/kits/WebImageLoader.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void AllMovieTableViewCell::bindings(LayoutBindings& b) {
    using C = AllMovieTableViewCell;
    // These names must match the ones given to layout.add in the layout block.
    b.outlet("posterImageView", &C::posterImageView)
        .outlet("movieNameLabel", &C::movieNameLabel)
        .outlet("movieTypeLabel", &C::movieTypeLabel)
        .outlet("movieDistributeLabel", &C::movieDistributeLabel)
        .outlet("movieTimeLabel", &C::movieTimeLabel)
        .outlet("movieScroeLabel", &C::movieScroeLabel)
        .outlet("onlineTimeLabel", &C::onlineTimeLabel);
}

void AllMovieTableViewCell::configCell(const std::shared_ptr<PosterInfoList>& movie) {
    // A null film leaves a reused cell showing whatever it showed before.
    if (!movie) return;
    WebImageLoader::shared().setImageWithURL(posterImageView, movie->moviesimg.value_or(""));
    movieNameLabel->setText(movie->moviesname.value_or(""));
    movieTypeLabel->setText("类型:" + movie->moviestype.value_or(""));
    movieDistributeLabel->setText("地区:" + movie->area.value_or(""));
    movieTimeLabel->setText("时长:" + movie->timelength.value_or(""));
    movieScroeLabel->setText(movie->grademark.value_or("") + "分");
    // The date of a "yyyy-MM-dd HH:mm:ss" text.
    const std::string date = movie->performdate.value_or("");
    // Only the part before the first space is kept. Text with no space is shown whole, because
    // find returns npos and substr then takes the rest.
    onlineTimeLabel->setText("上映时间 : " + date.substr(0, date.find(' ')));
}

// The poster on the left, the facts beside it, the grade on the right.
PLATFORM_LAYOUT(void, "AllMovieTableViewCell", b) {
    auto cell = b.top(std::make_shared<AllMovieTableViewCell>());
    // The 120 height matches AllMovieViewController::kRowHeight.
    cell->setFrame(Rect{0, 0, 320, 120});
    // The reuse identifier must equal kIdentifier so that dequeueReusableCellWithIdentifier finds
    // these cells.
    cell->setReuseIdentifier(AllMovieTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    layout.add(std::make_shared<ImageView>(Rect{10, 10, 75, 100}), "posterImageView");
    auto name = CellLayout::label(Rect{95, 8, 170, 22}, 16, Color::black());
    name->setFont(Font::boldSystemFont(16));
    layout.add(name, "movieNameLabel");
    // The grade label runs from x 265 to 315, at the right end of the name's line.
    layout.add(CellLayout::label(Rect{265, 8, 50, 22}, 15, Color::orange()), "movieScroeLabel");
    layout.add(CellLayout::label(Rect{95, 34, 215, 18}, 13, Color::gray()), "movieTypeLabel");
    layout.add(CellLayout::label(Rect{95, 54, 215, 18}, 13, Color::gray()), "movieDistributeLabel");
    layout.add(CellLayout::label(Rect{95, 74, 215, 18}, 13, Color::gray()), "movieTimeLabel");
    layout.add(CellLayout::label(Rect{95, 94, 215, 18}, 13, Color::gray()), "onlineTimeLabel");
}

}  // namespace quorvi
