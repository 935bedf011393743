/*
 * Binds the film row's outlets to its layout and fills the row from one film's plays. configCell
 * reads the first of today's plays for the format icon and running time, then sizes the name label
 * to its text and moves the icon 10 points past it. runningTimeText and formatPicture are static
 * and work on strings alone.
 */
#include "cinema/SelectGroupTableViewCell.h"

#include <algorithm>

#include "model/MoviePlaysListInfo.h"
#include "model/PlayInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayoutResource.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextMeasure.h"
#include "service/LocalCalendar.h"
#include "shell/CellLayout.h"

using namespace platform;

namespace quorvi {

void SelectGroupTableViewCell::bindings(LayoutBindings& b) {
    using C = SelectGroupTableViewCell;
    // Each outlet name matches a name that the layout at the end of the file adds.
    b.outlet("scrollView", &C::scrollView)
        .outlet("movieNameLabel", &C::movieNameLabel)
        .outlet("saleTypeImageView", &C::saleTypeImageView)
        .outlet("movieShowTypeImageView", &C::movieShowTypeImageView)
        .outlet("scoreLabel", &C::scoreLabel)
        .outlet("movieTimeLabel", &C::movieTimeLabel)
        .outlet("todayButton", &C::todayButton)
        .outlet("tommorButton", &C::tommorButton)
        .outlet("noticeLabel", &C::noticeLabel);
}

std::optional<std::string> SelectGroupTableViewCell::runningTimeText(const std::optional<std::string>& start,
                                                                     const std::optional<std::string>& end) {
    // A missing start or end is parsed as empty text.
    const auto from = LocalCalendar::parse(start.value_or(""), true);
    const auto to = LocalCalendar::parse(end.value_or(""), true);
    if (!from || !to) return std::nullopt;
    // The difference is divided by 60 and cut toward zero: a difference of 7230 gives "片长:120分钟".
    return "片长:" + std::to_string(static_cast<int>((*to - *from) / 60)) + "分钟";
}

std::optional<std::string> SelectGroupTableViewCell::formatPicture(const std::optional<std::string>& dimensional,
                                                                   const std::optional<std::string>& size) {
    // Only an exact "3D" gives a picture, so 2D, any other format and a missing value give none.
    // Only a size of exactly "IMAX" chooses the IMAX picture.
    if (dimensional != "3D") return std::nullopt;
    return size == "IMAX" ? "film_3dimax.png" : "film_3d.png";
}

void SelectGroupTableViewCell::configCell(const std::shared_ptr<MoviePlaysListInfo>& movie) {
    // A null film leaves the row as it was, including any values from a film the reused cell
    // showed before.
    if (!movie) return;
    movieNameLabel->setText(movie->moviename.value_or(""));
    // Only the first of today's plays is read. With none, or a null first play, the icon and
    // running time keep their earlier state.
    if (!movie->today.empty() && movie->today.front()) {
        const PlayInfo& first = *movie->today.front();
        // Formats other than 2D and 3D leave the icon untouched. 2D hides it, because
        // formatPicture gives none for it.
        if (first.moviedimensional == "2D" || first.moviedimensional == "3D") {
            const auto picture = formatPicture(first.moviedimensional, first.moviesize);
            movieShowTypeImageView->setHidden(!picture);
            if (picture) movieShowTypeImageView->setImage(Image::named(*picture));
        }
        // An unreadable start or end leaves the earlier running time in place.
        if (auto running = runningTimeText(first.starttime, first.endtime)) movieTimeLabel->setText(*running);
    }
    Rect name = movieNameLabel->frame();
    // The width is the text's measured width in the 16-point system font, capped at kNameMaxWidth:
    // a name measuring 180 gives 180, and one measuring 300 gives 250.
    name.size.width = std::min(kNameMaxWidth,
                               TextMeasure::boundingSize(movieNameLabel->text(), Font::systemFont(16), 1000).width);
    movieNameLabel->setFrame(name);
    Rect icon = movieShowTypeImageView->frame();
    // Example: a name label at x 15 and 180 wide puts the icon at x 205.
    icon.origin.x = name.origin.x + name.size.width + 10;
    movieShowTypeImageView->setFrame(icon);
}

// The strip on top; the film's name, icon and length; the two day tabs and the notice.
PLATFORM_LAYOUT(void, "SelectGroupTableViewCell", b) {
    auto cell = b.top(std::make_shared<SelectGroupTableViewCell>());
    // The row is 260 points tall: the 130-point strip, then the name at y 138, the time and score
    // at 162, the day tabs at 190 and the notice at 232.
    cell->setFrame(Rect{0, 0, 320, 260});
    // Uses kIdentifier, the same constant the class declares, as the reuse identifier.
    cell->setReuseIdentifier(SelectGroupTableViewCell::kIdentifier);
    CellLayout layout(b, cell);
    const Color grey = Color::rgb255(128, 128, 128);
    layout.add(std::make_shared<ScrollView>(Rect{0, 0, 320, 130}), "scrollView");
    layout.add(CellLayout::label(Rect{15, 138, 200, 22}, 16, Color::black()), "movieNameLabel");
    layout.add(std::make_shared<ImageView>(Rect{280, 140, 30, 16}), "saleTypeImageView");
    layout.add(std::make_shared<ImageView>(Rect{220, 140, 40, 16}), "movieShowTypeImageView");
    layout.add(CellLayout::label(Rect{230, 162, 80, 18}, 12, Color::orange()), "scoreLabel");
    layout.add(CellLayout::label(Rect{15, 162, 200, 18}, 12, grey), "movieTimeLabel");
    layout.add(std::make_shared<Button>(Rect{15, 190, 140, 34}), "todayButton");
    layout.add(std::make_shared<Button>(Rect{165, 190, 140, 34}), "tommorButton");
    layout.add(CellLayout::label(Rect{15, 232, 290, 20}, 12, grey), "noticeLabel");
}

}  // namespace quorvi
